/*
 * Runs the lobby scene with hand-made machine lists and checks profile creation, level locks,
 * paging and layout. Tests replace the lobby's slotData after the scene has started and let a
 * frame pass, then look at the controls, texts and draw commands that come out. Stored values have
 * to be set before the start.
 */
#include "profile/lobby.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using test::the;
using testing::ElementsAre;
using testing::SizeIs;

struct LobbyScene : testing::Test {
    static LevelInfo machine(const std::string& name, int level = 0)
    {
        // Only the name and the required level vary; the target scene is the same for each
        // machine, so a test can wait for one scene name.
        return {{name, image("lobby/plumtide")}, "Plumtide", level};
    }

    std::vector<std::string> controlNames()
    {
        std::vector<std::string> names;
        for (const Control& control : game->controls()) {
            names.push_back(control.name);
        }
        return names;
    }

    bool showsLock()
    {
        // The lock is a picture without a control or text, so it is recognised by its texture
        // among the triangle runs drawn.
        return std::ranges::any_of(game->engine().draw().commands(), [](const DrawCommand& command) {
            const auto* run = std::get_if<TriangleRun>(&command.run);
            return run != nullptr && run->texture == the<Lobby>().lockTexture.texture;
        });
    }

    test::TestGame game;
};

TEST_F(LobbyScene, MakesTheOneProfileOfTheRunAndLeadsToTheMachine)
{
    game.start("Lobby");
    // Starting the scene is not enough; the profile appears while its first frames run.
    EXPECT_EQ(UserData::find(), nullptr);
    game->wait(0.2);
    const Ref<UserData> profile = UserData::find();
    ASSERT_TRUE(profile);

    game.press("Plumtide");
    ASSERT_TRUE(game.waitForScene("Plumtide", 0.1));
    loadScene("Lobby");
    game->wait(0.3);
    // The second visit must find the existing profile, so the list holds that very object and no
    // other.
    EXPECT_THAT(world().findComponents<UserData>(), ElementsAre(profile.get()));
}

TEST_F(LobbyScene, TheStoredLevelDecidesWhatOpens)
{
    struct Case {
        std::string icon;
        int needs;
        bool opens;
        bool locked;
    };
    // The stored level is 4: a need of 4 opens and a need of 5 is locked. The "ComingSoon Logo"
    // entry neither opens nor shows a lock, whatever level it asks for.
    for (const auto& [icon, needs, opens, locked] : {Case{"Orchard", 4, true, false},
                                                     {"Orchard", 5, false, true},
                                                     {"ComingSoon Logo", 0, false, false},
                                                     {"ComingSoon Logo", 5, false, false}}) {
        SCOPED_TRACE(icon + " " + toText(needs));
        game.store({{"Coins", 500.0F}, {"Level", 4}, {"ExperienceToLevel", 8000.0F}});
        game.start("Lobby");
        the<Lobby>().slotData = {machine(icon, needs)};
        game->frame();
        EXPECT_EQ(showsLock(), locked);
        EXPECT_FALSE(game.shows("Level")) << "the pointer is elsewhere";

        game.press(icon);
        // The needed level is shown only once the press has brought the pointer onto the entry.
        EXPECT_EQ(game.shows("Level 5"), locked);
        EXPECT_EQ(game.waitForScene("Plumtide", 0.1), opens);
    }
}

TEST_F(LobbyScene, PagesHoldFiveEntriesAndStopAtBothEnds)
{
    game.start("Lobby");
    auto& lobby = the<Lobby>();
    lobby.slotData.clear();
    game->frame();
    EXPECT_THAT(controlNames(), ElementsAre("<", ">"));
    for (int i = 0; i < 30; ++i) {
        // The default entry at index 1 gets no control but still takes its place, so the first
        // page ends at 4 and not at 5.
        lobby.slotData.push_back(i == 1 ? LevelInfo{} : machine(toText(i)));
    }

    // Already on the first page, so this must change nothing.
    game.press("<");
    game->frame();
    EXPECT_THAT(controlNames(), ElementsAre("0", "2", "3", "4", "<", ">"));
    for (int i = 0; i < 6; ++i) {
        game.press(">");
    }
    EXPECT_THAT(controlNames(), ElementsAre("20", "21", "22", "23", "24", "<", ">"));
    EXPECT_EQ(game->controls().front().centre.x, 142);
}

TEST_F(LobbyScene, TheRowFitsBetweenThePageButtonsAndBelowTheProfileInAnyWindow)
{
    game.start("Lobby");
    game->wait(0.2);
    for (const Vec2 size : {Vec2{360, 600}, {480, 800}, {1080, 1800}}) {
        game->engine().resize(size);
        game->frame();
        const std::vector<Control> controls = game->controls();
        // Five entries come first and the two page buttons last, which is why 0 and 4 below are
        // the ends of the row.
        ASSERT_THAT(controls, SizeIs(7));
        const float half = the<Lobby>().buttonSize.x / 2;
        // The margin is 120 pixels at every window size, not a scaled value: half a button is
        // taken off the centre to get the edge. In the narrowest window that leaves 120 pixels for
        // five entries.
        EXPECT_NEAR(controls[0].centre.x - half, 120, 2.5) << size.x;
        EXPECT_NEAR(controls[4].centre.x + half, size.x - 120, 2.5) << size.x;
        // The upper limit, unlike the side margins, does scale: 50 design units are converted to
        // screen pixels.
        EXPECT_GE(controls[0].centre.y - the<Lobby>().buttonSize.y / 2, 50 * designToScreen().y) << size.x;
        EXPECT_TRUE(game.shows("0 / 1000")) << size.x;
    }
}

}  // namespace
