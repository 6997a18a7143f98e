/*
 * Plays the bonus games from the slot machine's side: how they are reached, what they pay and what
 * survives a restart. collectFreeBonus gets a bonus without a spin, pickThreeChests plays the one
 * that stays in the machine's scene, and returnToTheMachine ends one that has a scene of its own.
 * Such a scene leaves its winnings in a static score, which the machine credits when its scene
 * loads again. The waits matter, since a bonus starts and pays some seconds after the press.
 */
#include "profile/hand_off.h"
#include "support/machine.h"

#include <numeric>

namespace {

using namespace engine;
using test::BonusKind;
using test::startMachine;
using testing::Contains;
using testing::IsSupersetOf;

// Read reel by reel from the top, symbol 8 lies at the bottom of the first reel, in the middle of
// the second and at the top of the third: the rising diagonal, which brings the bonus.
constexpr std::array kThreeApples{1, 1, 8, 4, 8, 4, 8, 1, 1};

struct Bonuses : testing::Test {
    void collectFreeBonus()
    {
        game->host().moveClock(10801);
        ASSERT_TRUE(game->waitUntil([&] { return game.offers("CollectBonus"); }, 6));
        game.press("CollectBonus");
    }

    void pickThreeChests()
    {
        ASSERT_TRUE(game->waitUntil([&] { return game.offers("Chest"); }, 4));
        for (int pick = 0; pick < 3; ++pick) {
            game.press("Chest");
        }
        EXPECT_FALSE(game.offers("Chest") || game.offers("Spin"));
    }

    void returnToTheMachine()
    {
        loadScene("Plumtide");
        game->wait(1);
        test::closeAdvert(game);
    }

    test::TestGame game;
};

TEST_F(Bonuses, TakeTurnsAndEachReturnIsCreditedOnce)
{
    struct Turn {
        std::string scene;
        float* holder;
    };
    startMachine(game);
    const UserData& profile = game.profile();
    for (const auto& [scene, holder] : std::vector<Turn>{{"HorseRaceGame", &BetScore::coins},
                                                         {"Plumtide", nullptr},
                                                         {"WheelOfFortune", &WheelScore::coins},
                                                         {"memorygame_trio", &MemoryScore::coins},
                                                         {"demoDice", &MemoryScore::coins},
                                                         {"HorseRaceGame", &BetScore::coins}}) {
        SCOPED_TRACE(scene);
        collectFreeBonus();
        // Together the two waits put the scene change between 3.9 and 4.1 seconds after the bonus
        // is collected.
        game->wait(3.9);
        EXPECT_EQ(game->scene(), "Plumtide");
        game->wait(0.2);
        ASSERT_EQ(game->scene(), scene);
        // The chests have no score to fill, because they pay within the machine's own scene.
        if (holder == nullptr) {
            pickThreeChests();
            game->wait(4);
            test::closeAdvert(game);
            continue;
        }
        EXPECT_EQ(*holder, 0);
        EXPECT_FALSE(game.shows("0 / 1000"));

        const float expected = profile.coins + 777;
        *holder = 777;
        returnToTheMachine();
        // The second load must find nothing to credit; a score that the first had not used up
        // would show as 777 coins too many.
        returnToTheMachine();
        EXPECT_EQ(profile.coins, expected);
        EXPECT_TRUE(game.shows("0 / 1000") && game.offers("Spin"));
    }
}

TEST_F(Bonuses, TheChestsPayTheThreeThatWereOpenedAndShowAllSix)
{
    // A stored CurrentBet counts from 0, so 2 means a bet of 3; hence the chest values are divided
    // by 3 below.
    const CorvaneSlots& machine = startMachine(game, {{"BonusGame", 5}, {"CurrentBet", 2.0F}});
    const std::vector<float> amounts = machine.bonusInfo.winningAmounts;
    // Three of the six chests are opened, so half the sum is the average take at a bet of 1.
    EXPECT_NEAR(std::accumulate(amounts.begin(), amounts.end(), 0.0) / 2, 1000, 100);
    collectFreeBonus();
    pickThreeChests();

    float opened = 0;
    std::vector<std::string> values;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& chest = machine.bonusInfo.bonusItemInfo.at(i).object->require<BonusObjectValue>();
        EXPECT_THAT(amounts, Contains(chest.Value / 3));
        EXPECT_NE(chest.Value / 3, amounts[i]) << "every amount changes its place";
        // Has to be read before the wait below, by the end of which the unopened chests show their
        // values too.
        opened += chest.displayValue ? chest.Value : 0;
        values.push_back(toText(chest.Value));
    }
    game->wait(2.9);
    EXPECT_THAT(game->texts(), IsSupersetOf(values));
    EXPECT_EQ(game.profile().coins, 500);

    game->wait(0.5);
    EXPECT_EQ(game.profile().coins, 500 + opened);
    test::closeAdvert(game);
    test::spin(game);
    EXPECT_EQ(game.profile().experience, 15);
}

TEST_F(Bonuses, ThePanelComesAfter30PressesAndADroppedBonusLocksNothing)
{
    CorvaneSlots& machine = startMachine(game, {{"BonusGame", 5}});
    UserData& profile = game.profile();
    // The next press counts as the 29th and the one after it as the 30th, where the panel falls
    // due.
    profile.counterBonus = 28;
    test::spinTo(game, {1, 1, 1, 4, 4, 4, 8, 8, 8});
    EXPECT_FALSE(game.offers("BonusSpinWin"));

    machine.tempScatter = 1;
    test::spinTo(game, kThreeApples);
    game->wait(4);
    EXPECT_TRUE(profile.bonusSpinDue);
    machine.BonusSpinWin();  // in the middle of the chests
    EXPECT_EQ(profile.bonusGame, static_cast<int>(BonusKind::Wheel));
    EXPECT_EQ(profile.counterBonus, 0);

    pickThreeChests();
    EXPECT_TRUE(game->waitUntil([&] { return machine.spinning; }, 7))
        << "the free spin must not wait for the dropped wheel";
    EXPECT_EQ(game->scene(), "Plumtide");
}

TEST_F(Bonuses, ThePanelWaitsForTheBonusOfItsOwnSpinAndThePlayerGetsBoth)
{
    // The stored bonus is the last one played: after the race come the chests and then the wheel,
    // after the wheel the memory game and then the dice.
    for (const auto& [last, second] : {std::pair{BonusKind::Race, "WheelOfFortune"}, {BonusKind::Wheel, "demoDice"}}) {
        SCOPED_TRACE(second);
        startMachine(game, {{"BonusGame", static_cast<int>(last)}});
        game.profile().counterBonus = 29;
        test::spinTo(game, kThreeApples);
        ASSERT_FALSE(game.shows("Bonus Time!"));
        game->back();
        game.press("NoQuit");

        if (last == BonusKind::Race) {
            pickThreeChests();
            game->wait(4);
            test::closeAdvert(game);
        } else {
            ASSERT_TRUE(game.waitForScene("memorygame_trio", 5));
            returnToTheMachine();
        }
        game.press("BonusSpinWin");
        ASSERT_TRUE(game.waitForScene(second, 5));
        returnToTheMachine();
        EXPECT_TRUE(game.offers("Spin")) << "the panel comes only once";
    }
}

TEST_F(Bonuses, AGiftAndTheTurnSurviveARestartAndACollectedGiftStaysCollectedAfterAKill)
{
    startMachine(game);
    collectFreeBonus();
    game->host().moveClock(10801);
    ASSERT_TRUE(game->waitUntil([&] { return game.profile().freeBonusActive; }, 6));
    // The race was the first turn, so getting the chests after this start shows that the turn was
    // stored as well as the gift.
    game.start("Plumtide");
    EXPECT_TRUE(game.profile().freeBonusActive) << "before the clock is looked at";
    game.press("CollectBonus");
    pickThreeChests();

    game.kill();
    startMachine(game);
    EXPECT_FALSE(game.offers("CollectBonus"));
}

TEST_F(Bonuses, ATapMeantForTheSceneBeforeDoesNothing)
{
    constexpr Vec2 kGambleAndCollect{190, 725};
    constexpr Vec2 kCollectAndMaxBet{240, 714};
    startMachine(game);
    test::spinTo(game, {1, 0, 1, 4, 4, 4, 8, 8, 8});
    // Each spot is a button in both scenes, so the second tap lands on a different button once the
    // scene has changed. Had it counted, Blackjack would have been left at once or MaxBet would
    // have changed the bet; the 497 coins are 500 - 5 for the one spin + 2 for its win.
    for (const auto& [key, scene] : {std::pair{kGambleAndCollect, "Blackjack"}, {kCollectAndMaxBet, "Plumtide"}}) {
        game->tap(key);
        game->wait(0.15);
        game->tap(key);
        input().push({Phase::Began, key, 1});  // and a finger that stays down
        game->wait(0.5);
        input().push({Phase::Ended, key, 1});
        game->wait(0.5);
        ASSERT_EQ(game->scene(), scene);
    }
    EXPECT_EQ(game.profile().coins, 497);
    EXPECT_EQ(game.profile().currentBet, 0);
}

TEST_F(Bonuses, AFreshWinIsTakenBackForTheGambleAndEveryThirdReturnShowsAnAdvert)
{
    startMachine(game);
    const UserData& profile = game.profile();
    for (int visit = 1; visit <= 3; ++visit) {
        const float withoutWin = profile.coins - 5;
        test::spinTo(game, {1, 0, 1, 4, 4, 4, 8, 8, 8});
        game.press("PayTable");
        ASSERT_TRUE(game.waitForScene("Blackjack", 0.1));
        EXPECT_EQ(BetScore::coins, 2);
        EXPECT_EQ(prefs::store().getFloat("Coins"), withoutWin);

        game.press("collect");
        game->wait(1);
        EXPECT_EQ(profile.coins, withoutWin + 2);
        EXPECT_EQ(game.offers("CloseAdvert"), visit == 3);
    }
    test::closeAdvert(game);
    game.press("PayTable");
    EXPECT_TRUE(game.waitForScene("LeaderBoardSampleScene", 0.1)) << "a win can be gambled only once";
    // Three visits, each with a stake of 5 and a win of 2, leave 500 - 3 * 3 = 491.
    EXPECT_EQ(Score::coins, 491);
}

}  // namespace
