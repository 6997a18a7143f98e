#pragma once

#include "support/test_game.h"

#include <sys/types.h>

namespace test {

/// The path of one of the build's own programs.
std::string builtProgram(std::string_view name);

/// Polls in real time, for what another process does. False if `condition` has not come true after a long while.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Another program, run without a shell. It is killed if it is still running at the end.
class Process {
public:
    struct Setup {
        std::vector<std::string> command;
        /// "NAME=value" sets a variable, and "NAME" removes it.
        std::vector<std::string> environment{};
        /// All of its standard input.
        std::string input{};
    };

    explicit Process(const Setup& setup);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    /// Waits for its end. Gives its exit code, or 128 plus the signal that killed it.
    int finish();

    // The lines that it has written so far.
    std::vector<std::string> output() const { return linesOf("out"); }
    std::vector<std::string> log() const { return linesOf("err"); }

private:
    std::vector<std::string> linesOf(const std::string& stream) const;

    TempFolder streams_;
    pid_t id_ = 0;
};

}  // namespace test
