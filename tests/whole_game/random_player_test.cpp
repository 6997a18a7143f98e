// A player who does anything at all, for an hour of game time with each seed.
#include "drive/player.h"
#include "support/machine.h"

#include <set>

namespace {

using namespace engine;

// Does weighted random things to the game, with all choices drawn from the seed in the test
// parameter, so that a failure can be played again. The test checks the log and the coins after
// each action, and now and then demands that the player can still spin.
class RandomPlayer : public testing::TestWithParam<int> {
protected:
    Vec2 anywhere() { return {dice.between(-20, 500), dice.between(-20, 820)}; }

    void pressSomething()
    {
        const std::vector<Control> controls = game->controls();
        if (!controls.empty()) {
            game->tap(controls.at(dice.integer(0, static_cast<int>(controls.size()))).centre);
        }
    }

    void act()
    {
        const std::vector<std::pair<int, std::function<void()>>> weightedActions{
            {300, [&] { pressSomething(); }},
            {200, [&] { game->wait(dice.between(0, 2)); }},
            {150, [&] { game->tap(anywhere()); }},
            {120, [&] { std::ignore = game->press("Spin"); }},
            {60, [&] { game->swipe(anywhere(), anywhere(), dice.between(0, 0.5F)); }},
            {60, [&] { game->back(); }},
            {30,
             [&] {
                 std::ignore = game->type(std::array{"Ann", "a/|", "..", "\b", "ö %", "\t"}.at(dice.integer(0, 6)));
             }},
            {20,
             [&] {
                 // Phases come in no sensible order, so a finger may stay down until liftFingers()
                 // cancels it.
                 input().push({static_cast<Phase>(dice.integer(0, 4)), anywhere(), dice.integer(0, 2)});
             }},
            {20, [&] { game->host().moveClock(dice.between(-4000, 12000)); }},
            {20, [&] { game->host().online = dice.unit() < 0.7F; }},
            {20,
             [&] {
                 game->pause();
                 game->tap(anywhere());
                 game->resume();
             }},
        };
        int roll = dice.integer(0, 1000);
        // Takes the weights off the roll until it falls below zero: 350 - 300 = 50, then 50 - 200
        // is negative, so the second action runs. The weights have to add up to 1000, or a high
        // roll would find no action.
        std::ranges::find_if(weightedActions, [&](const auto& action) { return (roll -= action.first) < 0; })->second();
    }

    void liftFingers()
    {
        for (const int finger : {0, 1}) {
            input().push({Phase::Cancelled, {}, finger});
        }
        game->wait(1);
    }

    Random dice{static_cast<std::uint64_t>(GetParam())};
    test::TestGame game;
};

TEST_P(RandomPlayer, NeverBreaksTheGameAndCanAlwaysSpinAgain)
{
    constexpr double kPlaySeconds = 3600;
    std::set<std::string> scenes;
    game.start("Loading", GetParam());
    // The game's time begins anew with each run, so the finished runs are added up separately.
    for (double earlierRuns = 0; earlierRuns + timeSinceStart() < kPlaySeconds;) {
        act();
        const bool wantsToSpin = dice.integer(0, 60) == 0;
        if (wantsToSpin) {
            liftFingers();
        }
        scenes.insert(game->scene());
        // Checked after each action, so that an error is reported next to what caused it.
        ASSERT_THAT(game.log.takeErrors(), testing::IsEmpty());
        if (const UserData* profile = UserData::find()) {
            ASSERT_GE(profile->coins, 0);
        }

        if (game->engine().isQuitRequested()) {
            earlierRuns += timeSinceStart();
            // The new run keeps the data folder, and its seed comes from the same dice, so the
            // whole hour still follows from the parameter.
            game.start("Loading", dice.integer(0, 1 << 30));
        } else if (wantsToSpin) {
            // Taken before startSpin() changes the screen, to show where the player was stuck.
            const std::vector<std::string> screen = game->texts();
            ASSERT_TRUE(drive::startSpin(*game))
                << "stuck in " << game->scene() << ", from " << testing::PrintToString(screen);
        }
    }
    // Each seed has to reach all of these, so a player who got stuck in a corner of the game does
    // not pass.
    EXPECT_THAT(scenes, testing::IsSupersetOf({"HorseRaceGame", "WheelOfFortune", "memorygame_trio", "demoDice",
                                               "Blackjack", "LeaderBoardSampleScene"}));
}

// The end of the range is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(WholeGame, RandomPlayer, testing::Range(1, 7));

}  // namespace
