/*
 * Checks which scene a click on a linked button leads to, and when a tween hands values to its
 * callback.
 */
#include "platform/gui.h"
#include "support/test_game.h"

namespace {

using namespace engine;

TEST(Controls, ASceneLinkPrefersItsNameToItsControlAndDoesNothingWithNeither)
{
    struct Case {
        std::string levelName;
        bool hasControl;
        std::string scene;
    };
    test::TestGame game;
    // A level name wins over the control; without one, the name of the control's object is the
    // scene. With neither, no scene is entered.
    for (const Case& one : {Case{"Plumtide", true, "Plumtide"}, Case{"", true, "Loading"}, Case{"", false, ""}}) {
        game.start();
        Object& button = world().create("Button");
        auto& link = button.add<gui::SceneLink>();
        link.LevelName = one.levelName;
        if (one.hasControl) {
            link.SelectedControl = world().create("Loading").add<gui::Control>();
        }
        button.add<gui::Control>().click();
        game->frame();
        EXPECT_EQ(game->scene(), one.scene);
    }
}

TEST(Controls, ATweenRunsOnlyWhenPlayedAndEndsExactlyOnItsLastValue)
{
    test::TestGame game;
    game.start();
    float value = -1;
    auto& tween =
        world().create("Tween").add<gui::FloatTween>(gui::FloatTween::Course{4, 2, 1}, [&](float now) { value = now; });
    // The course runs from 4 to 2 in 1 s, so 0.5 s gives 3 and 1.1 s must give exactly 2. The
    // second round shows that a finished tween stays silent until played again.
    for (int round = 0; round < 2; ++round) {
        value = -1;
        game->wait(1);
        EXPECT_EQ(value, -1);
        tween.play();
        game->wait(0.5);
        EXPECT_NEAR(value, 3, 0.01);
        game->wait(0.6);
        EXPECT_EQ(value, 2);
    }
}

}  // namespace
