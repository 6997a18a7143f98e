/*
 * Runs the real orchard-services program as a separate process and checks it through its output,
 * its exit status and games that visit its leaderboard. A Server object covers the life of one
 * process, and its first line of output gives the address that the games use. Data goes to a
 * temporary folder or to a path that cannot work.
 */
#include "platform/engine/strings.h"
#include "support/leaderboard.h"
#include "support/process.h"

#include <csignal>
#include <filesystem>

namespace {

using namespace test;
using testing::HasSubstr;

/// orchard-services, running on a free port.
class Server {
public:
    explicit Server(const std::string& arguments)
    {
        const std::string program =
            std::filesystem::path{engine::Assets::besideProgram()}.replace_filename("orchard-services");
        // The shell prints its own process id and is then replaced by the program, which keeps
        // that id, so the signal later hits the program itself. Error output is merged in, so a
        // refusal to start also ends up in greeting.
        output_ = popen(("echo $$; exec '" + program + "' --port 0 " + arguments + " 2>&1").c_str(), "r");
        process_ = engine::parseInteger(readLine()).value();
        greeting = readLine();
    }

    ~Server()
    {
        // The signal has to come first, because pclose waits for the process to end.
        kill(process_, SIGTERM);
        pclose(output_);
    }

    // Port 0 lets the system choose, so the real port is known only from the last word of the
    // greeting.
    std::string url() const { return "http://127.0.0.1:" + engine::split(greeting, ' ').back(); }

    std::string greeting;

private:
    std::string readLine()
    {
        std::array<char, 256> line{};
        // A line is cut at 255 characters, and the end of the output reads as an empty text.
        return std::string{std::fgets(line.data(), line.size(), output_) != nullptr ? engine::trim(line.data()) : ""};
    }

    FILE* output_;
    pid_t process_ = 0;
};

TEST(ServicesProgram, TwoPlayersSeeEachOtherAndCannotShareAName)
{
    const TempFolder folder;
    const Server server{"--data-dir " + folder.path()};
    TestGame ann;
    visitLeaderboard(ann, 700, server.url());
    saveAs(ann, "Ann + é?");
    waitForRanking(ann);
    ann.stop();

    TestGame bob;
    // The trailing slash is deliberate: both forms of the address must lead to the same board.
    visitLeaderboard(bob, 900, server.url() + "/");
    saveAs(bob, "Ann + é?");
    waitForRanking(bob);
    EXPECT_TRUE(bob.shows("Player name alredy exist"));
    EXPECT_FALSE(prefs::store().has("playerName"));
    saveAs(bob, "Bob");
    waitForRanking(bob);
    EXPECT_THAT(screenText(bob), HasSubstr("SCORE|1|Bob|900|2|Ann + é?|700|"));
    bob.stop();

    // Ann comes back without typing her name again, and her new score replaces the 700 although it
    // is lower.
    visitLeaderboard(ann, 650, server.url());
    waitForRanking(ann);
    EXPECT_EQ(screenText(ann), "Your position|2|Ann + é?|650|RANK|NAME|SCORE|1|Bob|900|2|Ann + é?|650|X|");
}

TEST(ServicesProgram, BeyondLoopbackItRefusesTheDefaultPrivateCode)
{
    const TempFolder folder;
    const Server server{"--host 0.0.0.0 --private-code orchard-private --data-dir " + folder.path()};
    EXPECT_THAT(server.greeting, HasSubstr("the default private code will not do"));
}

TEST(ServicesProgram, RefusesADataFolderThatItCannotUse)
{
    // /dev/null is not a folder, so nothing can be created below it, whoever runs the test.
    Process run{{.command = {builtProgram("orchard-services"), "--port", "0", "--data-dir", "/dev/null/board"}}};
    // Waits until either stream says something. A server that started after all then fails the
    // next assertion, before finish is reached.
    ASSERT_TRUE(eventually([&] { return run.output().size() + run.log().size() > 0; }));
    ASSERT_THAT(run.output(), testing::IsEmpty());
    EXPECT_EQ(run.finish(), 1);
    EXPECT_THAT(run.log(), testing::ElementsAre(HasSubstr("/dev/null/board")));
}

}  // namespace
