// The built programs, as a person or a script starts them.
#include "support/process.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Programs, WhatStopsTheGameIsSaidInOneLine)
{
    const test::TempFolder folder;
    const std::string game = test::builtProgram("orchard-glow");
    // A copy in a folder of its own has no assets beside it.
    const std::string withoutAssets = folder.path() + "/orchard-glow";
    std::filesystem::copy_file(game, withoutAssets);

    struct Case {
        std::vector<std::string> command;
        testing::Matcher<std::string> line;
    };
    // Each row pairs a command with what its one line must contain; a wrong option or scene is
    // answered with the valid ones.
    for (auto [command, line] : std::vector<Case>{
             {{game, "--loud"}, AllOf(HasSubstr("--loud"), HasSubstr("--data-dir"), HasSubstr("--frames"))},
             {{game, "--scene", "Cellar"}, AllOf(HasSubstr("Cellar"), HasSubstr("Plumtide"))},
             {{game, "--size", "0x800"}, HasSubstr("480x800")},
             {{game}, HasSubstr("no display")},
             {{withoutAssets}, HasSubstr("is missing")},
         }) {
        // Added to every command, so that a run cannot touch the profile of whoever runs the
        // tests.
        command.insert(command.end(), {"--data-dir", folder.path()});
        // The display variables are named without a value, so that a desktop session cannot lend
        // the game a screen and spoil the row that expects none.
        test::Process run{{command, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}}};
        EXPECT_THAT(run.finish(), testing::AnyOf(1, 2));
        EXPECT_THAT(run.log(), ElementsAre(line));
    }
}

TEST(Programs, TheDriverAnswersEveryLineAndSavesAtTheEndOfItsInput)
{
    const test::TempFolder folder;
    // Each call is a new process on the same folder, so what one run saves is what the next one
    // loads. The exit code must be 0 even when commands were refused.
    const auto drive = [&](const std::string& commands) {
        test::Process run{
            {.command = {test::builtProgram("orchard-drive"), "--data-dir", folder.path(), "--size", "1000x400"},
             .environment = {"DISPLAY", "ASAN_OPTIONS=detect_leaks=0"},  // the GL driver keeps its own
             .input = commands}};
        EXPECT_EQ(run.finish(), 0);
        std::vector<nlohmann::json> replies;
        for (const std::string& line : run.output()) {
            replies.push_back(nlohmann::json::parse(line));
        }
        return replies;
    };

    // Ten lines, counting the empty first one and the stray byte at the end. Spin is refused
    // because nothing has waited for the slot scene yet.
    const std::vector<nlohmann::json> refusals =
        drive("\ndance\nwait\nwait -1\nwait nan\ntap 1\npress Spin\ntype a\nshot /\n\xff\n");
    ASSERT_EQ(refusals.size(), 10);
    for (const nlohmann::json& reply : refusals) {
        EXPECT_TRUE(reply["ok"] == false && reply["error"].is_string()) << reply;
    }

    // The space in the name checks that the rest of the line is taken as one path.
    const std::string picture = folder.path() + "/a picture.png";
    const std::vector<nlohmann::json> first = drive("state\nwait 2\npress IncreaseBet\nshot " + picture + "\n");
    // Asked before the first wait, when neither a profile nor a machine exists.
    EXPECT_TRUE(first.at(0)["profile"].is_null() && first.at(0)["slots"].is_null());
    EXPECT_GT(std::filesystem::file_size(picture), 50'000);

    const nlohmann::json state = drive("wait 2\nstate\nquit\nstate\n").at(1);
    EXPECT_EQ(state["scene"], "Plumtide");
    EXPECT_EQ(state["errors"], 0);
    // Raised by the press in the run before, which ended with its input and without a quit.
    EXPECT_EQ(state["prefs"]["CurrentBet"], 1.0);
    EXPECT_EQ(state["profile"]["coins"], 500.0);
    EXPECT_EQ(state["slots"]["lines"], nlohmann::json::parse("[[1,1,1],[0,0,0],[2,2,2],[0,1,2],[2,1,0]]"));
}

}  // namespace
