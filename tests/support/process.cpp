/*
 * Runs another program with its standard streams tied to files in a temporary folder, so that a
 * test can read its output at any time. The constructor writes the input and forks, and the child
 * becomes the program. The parent keeps the process id until finish() collects the exit status,
 * which the destructor does too if nobody has.
 */
#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace test {

using namespace std::chrono_literals;

std::string builtProgram(std::string_view name)
{
    return std::filesystem::path{engine::Assets::besideProgram()}.replace_filename(name);
}

bool eventually(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(const Setup& setup)
{
    const std::string folder = streams_.path();
    std::ofstream{folder + "/in"} << setup.input;
    std::vector<std::string> words = setup.command;
    std::vector<std::string> variables = setup.environment;

    // Output still in the buffers would be copied into the child and could be written twice.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ != 0) {
        return;
    }
    std::signal(SIGHUP, SIG_DFL);  // in case the tests run under nohup
    // putenv() keeps the pointer itself, so the strings have to live until execvp().
    for (std::string& variable : variables) {
        putenv(variable.data());
    }
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    if (chdir(folder.c_str()) == 0 && std::freopen("in", "r", stdin) != nullptr &&
        std::freopen("out", "w", stdout) != nullptr && std::freopen("err", "w", stderr) != nullptr) {
        execvp(arguments.front(), arguments.data());
    }
    // Reached only if a step above fails. _exit() skips the exit handlers and buffers inherited
    // from the tests.
    _exit(127);
}

Process::~Process()
{
    if (id_ > 0) {
        signal(SIGKILL);
        finish();
    }
}

void Process::signal(int number) const
{
    if (id_ > 0) {
        kill(id_, number);
    }
}

int Process::finish()
{
    int status = 0;
    // With id_ at -1, signal() and the destructor do nothing more, as the system may reuse the
    // number. A death by signal 9 gives 137.
    waitpid(std::exchange(id_, -1), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> Process::linesOf(const std::string& stream) const
{
    std::ifstream file{streams_.path() + "/" + stream};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace test
