/*
 * Starts the game again and again on one set of stored values and checks how the player's profile
 * is read, changed, shown and saved. Changes live in UserData first and reach the store at certain
 * moments, so tests compare the object, the screen texts and prefs::store() separately. The last
 * two tests cover the stored date format and the leaderboard score without a running game.
 */
#include "profile/hand_off.h"
#include "profile/stored_date.h"
#include "support/test_game.h"

#include <cmath>

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Profile : testing::Test {
    Profile() { game.start(); }

    UserData& restart()
    {
        game.start();
        return game.profile();
    }

    test::TestGame game;
};

TEST_F(Profile, TheLoadingScreenLeadsToAFreshProfile)
{
    game.start("Loading");
    // The loading screen must still be up at 0.9 s and gone by 1.2 s, and no profile may exist
    // before it has gone.
    game->wait(0.9);
    EXPECT_EQ(game->scene(), "Loading");
    EXPECT_EQ(UserData::find(), nullptr);
    ASSERT_TRUE(game.waitForScene("Plumtide", 0.3));

    EXPECT_THAT(game->texts(), IsSupersetOf({"500", "1", "0 / 1000"}));
    EXPECT_THAT(prefs::store().all(), IsSupersetOf(prefs::Values{{"Coins", 500.0F},
                                                                 {"Level", 1},
                                                                 {"Experience", 0.0F},
                                                                 {"LastLevelExperience", 0.0F},
                                                                 {"ExperienceToLevel", 1000.0F},
                                                                 {"ReviewCounter", 2},
                                                                 {"rateUsCounter", 1},
                                                                 {"BonusGame", 4},
                                                                 {"InterstitialCounter", 0},
                                                                 {"LastFreeBonus", packDate(game->host().clock)}}));
}

TEST_F(Profile, AStakeIsStoredOnlyWithTheNextCreditOrSave)
{
    UserData& profile = game.profile();
    // A stake is taken from the field directly, without AddCoins, so the store still says 500
    // after 100 s. The pause is what writes the 485.
    profile.coins -= 15;
    profile.currentBet = 2;
    profile.SetDoubleWinPayout();
    game->wait(100);
    EXPECT_EQ(prefs::store().getFloat("Coins"), 500);

    game->pause();
    game->wait(600);
    game->resume();
    const UserData& again = restart();
    EXPECT_EQ(again.coins, 485);
    EXPECT_EQ(again.currentBet, 2);
    // The payout has used 100 s of 300 in play; the 600 s spent paused must not be taken off.
    EXPECT_NEAR(again.doubleWinPayoutTimer, 200, 0.5) << "time in the background does not count";
    game->wait(201);
    EXPECT_FALSE(again.doubleWinPayout);
}

TEST_F(Profile, AsksForARatingAtTheThirdLaunchAndEveryFifthAfter)
{
    std::vector<int> asked;
    for (int launch = 1; launch <= 14; ++launch) {
        // Each restart with a profile is one launch. Fourteen of them reach the third request at
        // 13 and show that none follows directly.
        if (restart().review) {
            asked.push_back(launch);
        }
    }
    EXPECT_THAT(asked, ElementsAre(3, 8, 13));
}

TEST_F(Profile, CountsUpAtAGrowingRateWithItsSounds)
{
    UserData& profile = game.profile();
    const auto& source = profile.object().require<SoundSource>();
    profile.AddCoins(1000, true, 0);
    game->wait(3.0 / 60);
    // The rate starts at 0 and grows by 6 coins a second each frame: three frames add 0, 6 and 12
    // sixtieths, which is 0.3 in all.
    EXPECT_NEAR(profile.fluxCoins, 500 + (0 + 6 + 12) / 60.0, 1e-3);
    EXPECT_TRUE(source.loop && source.isPlaying());

    ASSERT_TRUE(game->waitUntil([&] { return profile.fluxCoins == 1500; }, 3));
    EXPECT_TRUE(game.shows("1500"));
    // On arrival the looping count sound gives way to a closing clip that plays once.
    EXPECT_EQ(source.clip->name, "profile/count_end");
    EXPECT_FALSE(source.loop);

    profile.AddCoins(-200, false, 1);
    game->frame();
    // Without counting, the shown amount jumps within a frame: 1500 - 200 = 1300.
    EXPECT_EQ(profile.fluxCoins, 1300);
    profile.AddCoins(500, false, 0);
    EXPECT_TRUE(game.shows("1800"));
}

TEST_F(Profile, TheCountUpArrivesWhateverTheAmount)
{
    UserData& profile = game.profile();
    const auto arrives = [&] { return game->waitUntil([&] { return profile.fluxCoins == profile.coins; }, 10); };

    profile.AddCoins(9000, true, 2);
    profile.AddCoins(-5000, false, 2);  // a win taken back to gamble it, while an earlier one still counts up
    EXPECT_TRUE(arrives());
    // At 1e13 neighbouring floats are about a million apart, so adding a small step changes
    // nothing. The count must still arrive, and on exactly the same float. Even the smallest
    // amount exceeds a 32-bit integer.
    for (const float amount : {3e9F, 1e13F, 1e30F}) {
        profile.AddCoins(amount, true, 2);
        EXPECT_TRUE(arrives()) << amount;
    }
}

TEST_F(Profile, LevelsUpOnceAGain)
{
    UserData& profile = game.profile();
    profile.AddExperience(1000);
    EXPECT_EQ(profile.level, 2);
    // The total of 4500 is past the new goal of 4000, yet one gain raises the level only once.
    profile.AddExperience(3500);
    EXPECT_EQ(profile.level, 3);

    const UserData& again = restart();
    EXPECT_THAT(game->texts(), IsSupersetOf({"3", "4500 / 4000"}));
    // The bar may run over its full length of 148.5: 1.25 fits (4500 - 2000) / (4000 - 2000),
    // progress since the last level over the span to the next.
    EXPECT_FLOAT_EQ(again.expBar->object().localScale.x, 1.25F * 148.5F);
}

TEST_F(Profile, TheFreeBonusFallsDueAfterThreeHoursInAnyTimeZone)
{
    // In this notation the sign is reversed: EAST-9 is nine hours ahead of UTC and WEST+8 eight
    // behind. A date kept as local time would be 17 hours off after the switch. The C library
    // takes up the change at tzset.
    setenv("TZ", "EAST-9", 1);
    tzset();
    game.profile();
    // Three hours are 10800 s. This leaves 20: after 16 more the bonus is not yet due, after
    // another 5 it is.
    game->host().moveClock(10780);

    setenv("TZ", "WEST+8", 1);
    tzset();
    const UserData& profile = restart();
    game->wait(16);
    EXPECT_FALSE(profile.freeBonusActive);
    game->wait(5);
    EXPECT_TRUE(profile.freeBonusActive);
}

TEST_F(Profile, AnImpossibleStoredValueReadsAsItsFirstRunValue)
{
    // Besides infinities, NaN and wrong kinds, two cases make the span between the last level and
    // the next zero, which the progress bar would divide by.
    const std::vector<std::pair<std::string, prefs::Value>> cases{
        {"Coins", kInfinity},        {"Coins", std::nanf("")},    {"Coins", "plenty"},
        {"Experience", -kInfinity},  {"ExperienceToLevel", 0.0F}, {"LastLevelExperience", 1000.0F},
        {"LastFreeBonus", "Monday"}, {"LastFreeBonus", "-1"},
    };
    game.profile();
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        game.store({{key, value}});
        const UserData& profile = restart();
        // Exactly one complaint for each restart also shows that the bad value of the case before
        // is no longer there.
        EXPECT_THAT(game.log.takeErrors(), ElementsAre(HasSubstr("is not a value that the game writes")));
        EXPECT_THAT(game->texts(), IsSupersetOf({"500", "0 / 1000"}));
        EXPECT_EQ(profile.expBar->object().localScale.x, 0);
        // An unreadable bonus date counts as the present moment.
        EXPECT_LT(game->host().clock - profile.lastFreeBonusDate, 1s);
    }
}

TEST_F(Profile, EveryPauseMovesTheOneNotificationTo48HoursAhead)
{
    game.profile();
    game->wait(60);
    game->pause();

    ASSERT_EQ(notify::schedule().pending().size(), 1);
    // The 1 is an identifier and not a position, as there is only one entry.
    const notify::Scheduled& scheduled = notify::schedule().pending().at(1);
    // Measured from the pause, 60 s into the run, so the time has moved along with it; 48 hours
    // are the 172800 s of the interval.
    EXPECT_EQ(scheduled.firstShowing, game->host().clock + 48h);
    EXPECT_EQ(scheduled.notification.intervalSeconds, 172800);
    EXPECT_EQ(scheduled.notification.text, "Your bonus is ready, click here to collect");
}

TEST(StoredDate, KeepsItsFormAndReadsEveryKind)
{
    setenv("TZ", "EAST-2", 1);
    tzset();
    // The single extra tick makes any rounding on the way show in the last digit.
    const Instant newYear2000 = std::chrono::sys_days{2000y / 1 / 1} + Ticks{1};
    EXPECT_EQ(packDate(newYear2000), "-8592549220854775807");
    EXPECT_EQ(unpackDate("-8592549220854775807"), newYear2000);
    // The four numbers share their lower 62 bits and differ in the top two, which mark the kind of
    // time. Only the one with both clear is read as local time, two hours ahead of UTC here, hence
    // the earlier instant.
    EXPECT_EQ(unpackDate("-3980863202427387903"), newYear2000);
    EXPECT_EQ(unpackDate("5242508834427387905"), newYear2000);
    EXPECT_EQ(unpackDate("630822816000000001"), newYear2000 - 2h) << "no stated zone means the clock on the wall";
}

TEST(HandOff, TheLeaderboardScoreIsTruncatedAndSaturates)
{
    // Truncation goes towards zero, so -0.5 gives 0, and 1e12 is held at the largest 32-bit
    // integer instead of overflowing.
    for (const auto& [coins, score] : {std::pair{1234.9F, 1234}, {-0.5F, 0}, {1e12F, 2147483647}}) {
        Score::coins = coins;
        EXPECT_EQ(Score{}.getCoins(), score);
    }
}

}  // namespace
