/*
 * Spins the slot machine and compares balance, symbols, lines and buttons with what the rules
 * demand. Tests start a machine with chosen stored values, often force a face with spinTo, and
 * then read the machine's public state. A face is nine symbols, three for each reel, so index 4 is
 * the centre. The five lines are the three rows and the two diagonals, with the middle row first
 * and the rising diagonal last. Unless told otherwise a machine starts with 500 coins, five lines
 * and a bet of 1, which makes a stake of 5.
 */
#include "slots/paytable.h"
#include "support/machine.h"

#include <map>

namespace {

using namespace engine;
using test::spin;
using test::spinTo;
using test::startMachine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Reel by reel, top row first. No line of this wins.
constexpr std::array kLosingFace{1, 1, 1, 4, 4, 4, 8, 8, 8};

std::vector<std::string> paytableRows()
{
    std::vector<std::string> rows;
    for (int row = 1; row <= 10; ++row) {
        rows.push_back(world().find("Line" + toText(row))->require<Text>().text);
    }
    return rows;
}

// Walks the face by index: index / 3 is the reel and index % 3 the row, so 5 is the bottom of the
// second reel. slotOfRow turns the row into a place on the strip, where the flag for the animation
// is kept.
std::vector<int> markedPositions(const CorvaneSlots& machine)
{
    std::vector<int> marked;
    for (int index = 0; index < 9; ++index) {
        const ReelInfo& reel = machine.reelInfo[index / 3];
        if (reel.slotOrder[reel.slotOfRow(index % 3)].canAnimate) {
            marked.push_back(index);
        }
    }
    return marked;
}

struct Spins : testing::Test {
    test::TestGame game;
};

TEST_F(Spins, ChangeTheBalanceByTheStakeAndThePayTableAtEveryBetAndLineCount)
{
    float won = 0;
    for (int round = 0; round < 30; ++round) {
        const int bet = 1 + round % 3;
        const int lines = 1 + round / 3 % 5;
        const int factor = 1 + round / 15;
        startMachine(game,
                     {{"Coins", 9000.0F},
                      {"CurrentBet", static_cast<float>(bet - 1)},
                      {"DoubleWinPayout", factor - 1},
                      {"DoubleWinPayoutTimer", 300.0F}},
                     round);
        for (int presses = lines; presses < 5; ++presses) {
            game.press("DecreaseLines");
        }
        const UserData& profile = game.profile();
        // A bonus game ends the round early, since no plain spin can follow until it has been
        // played.
        for (int spins = 1; spins < 30 && !profile.inBonusGame; ++spins) {
            const float before = profile.coins;
            spin(game);
            const float win = test::referenceWin(lines, bet) * static_cast<float>(factor);
            ASSERT_EQ(profile.coins, before - static_cast<float>(lines * bet) + win)
                << "round " << round << ", spin " << spins;
            ASSERT_EQ(profile.experience, spins * lines * bet);
            ASSERT_EQ(profile.winDoubleBet, win > 0);
            won += win;
        }
    }
    // Makes sure that wins came up at all, since the checks above would also hold for a run of
    // losses.
    EXPECT_GT(won, 1000);
}

TEST_F(Spins, DrawSymbolsByTheirFrequenciesAndHalfOfTheReelsBlank)
{
    CorvaneSlots& machine = startMachine(game);
    std::map<int, double> seen;
    double slots = 0;
    double blanks = 0;
    constexpr int kDraws = 600;
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::array before = machine.faceIcons;
        machine.GenerateNewReels();
        for (int reel = 0; reel < 3; ++reel) {
            const std::vector<SlotInfo>& strip = machine.reelInfo[reel].slotOrder;
            // The strip runs from the bottom up, and its first three slots carry over the face
            // that was showing. They are not fresh draws, so the count below leaves them out.
            ASSERT_THAT((std::array{strip[2].ID, strip[1].ID, strip[0].ID}),
                        testing::ElementsAreArray(&before[3 * reel], 3));
            for (const SlotInfo& slot : std::span{strip}.subspan(3)) {
                ++seen[slot.ID];
                ++slots;
            }
            // blankReel is 0.5 for a reel that rests on a blank and 0 otherwise, so doubling it
            // counts reels.
            blanks += machine.blankReel[reel] * 2;
        }
        game->frame();
    }
    // The weights add up to 64, so symbol 0 is expected in 4 / 64 = 0.0625 of the slots and symbol
    // 9 in none.
    const std::array weights{4, 12, 12, 12, 6, 6, 3, 3, 6, 0};
    for (int symbol = 0; symbol < 10; ++symbol) {
        EXPECT_NEAR(seen[symbol] / slots, weights.at(symbol) / 64.0, 0.005) << symbol;
    }
    EXPECT_NEAR(blanks / (3 * kDraws), 0.5, 0.04);
}

TEST_F(Spins, StopOneByOneAndRestOnLinesThatAreStraightWhateverWasBlankAtFirst)
{
    for (int seed = 1; seed <= 8; ++seed) {
        const CorvaneSlots& machine = startMachine(game, {}, seed);
        game.press("Spin");
        game->wait(0.5);
        for (int reel = 0; reel < 2; ++reel) {
            ASSERT_TRUE(game->waitUntil([&] { return !machine.reelInfo[reel].spinning; }, 3));
            EXPECT_TRUE(machine.reelInfo[reel + 1].spinning);
        }
        ASSERT_TRUE(game->waitUntil([&] { return !machine.spinning; }, 5));
        game->wait(2);

        const Object& middleLine = *machine.linesInfo.lineInfo.front().lineParent;
        for (int reel = 0; reel < 3; ++reel) {
            const Vec3 anchor = middleLine.children().at(reel)->require<LineRenderer>().points[0];
            const ReelInfo& strip = machine.reelInfo[reel];
            const Vec3 symbol = strip.slotOrder[strip.slotOfRow(1)].sprite->require<SpriteRenderer>().bounds().centre;
            EXPECT_NEAR(anchor.y, -1.15, 1e-3);
            EXPECT_NEAR(anchor.x, symbol.x, 1e-3);
            // A blank shifts the reel by 2 * 0.5 = 1 unit, so the middle symbol rests at -2.15
            // instead of -1.15 while the line stays where it is.
            EXPECT_NEAR(symbol.y, -1.15 - 2 * machine.blankReel[reel], 0.01);
        }
    }
}

TEST_F(Spins, MarkWhatWonAndShowABigWinAbove39Bets)
{
    CorvaneSlots& machine = startMachine(game);
    spinTo(game, {0, 1, 1, 4, 4, 4, 8, 8, 0}, {0, kBlank, 0});  // top 2, bottom 2, falling diagonal 5
    EXPECT_EQ(machine.totalPayout, 9);
    // These are the two 0s; the middle reel rests on a blank and so has nothing to mark.
    EXPECT_THAT(markedPositions(machine), ElementsAre(0, 8));
    EXPECT_FALSE(machine.bigWin->isActive());
    game->wait(5);
    EXPECT_THAT(markedPositions(machine), testing::IsEmpty());

    spinTo(game, {4, 1, 1, 8, 5, 8, 8, 8, 4});
    // The falling diagonal holds 4, 5, 4, which pays 40 at a bet of 1, just above the limit.
    EXPECT_EQ(machine.totalPayout, 40);
    EXPECT_THAT(markedPositions(machine), ElementsAre(0, 4, 8));
    game->wait(0.5);
    EXPECT_TRUE(machine.bigWin->isActive() && machine.coinShower->emitting);
    game->wait(2.1);
    EXPECT_FALSE(machine.bigWin->isActive() || machine.coinShower->emitting);
    EXPECT_TRUE(machine.linesInfo.lineInfo[3].lineParent->isActive());

    game.press("IncreaseBet");
    game.press("IncreaseBet");
    game.profile().SetDoubleWinPayout();
    // Wraps from five lines to one, so that just the middle line with its three 6s counts.
    game.press("IncreaseLines");
    spinTo(game, {1, 6, 1, 4, 6, 4, 8, 6, 8});
    EXPECT_EQ(machine.totalPayout, 10000) << "the jackpot at the top bet, doubled";
}

TEST_F(Spins, OnlyTheLastActiveLineBringsTheLongSpinAndTheBonus)
{
    const CorvaneSlots& machine = startMachine(game);
    // Three 8s on the middle line bring nothing. The next face has 8, 8 and 7 on the rising
    // diagonal, the last line, where the 7 stands in for an 8.
    spinTo(game, {1, 8, 1, 4, 8, 4, 1, 8, 1});
    EXPECT_FALSE(machine.longSpin || game.profile().inBonusGame);

    test::beginSpinTo(game, {1, 1, 8, 4, 8, 4, 7, 1, 1});
    ASSERT_TRUE(game->waitUntil([&] { return machine.animacijaBonusSpin->isActive(); }, 3));
    game->frame();
    EXPECT_EQ(machine.curSpinSpeed, 15);
    game.press("Spin");
    EXPECT_EQ(machine.curSpinSpeed, 60) << "a refused press hurries the last reel";
    EXPECT_EQ(game.profile().counterBonus, 3) << "and counts towards the offers";
    ASSERT_TRUE(game->waitUntil([&] { return !machine.spinning; }, 3));
    EXPECT_TRUE(game.profile().inBonusGame);
}

TEST_F(Spins, TakeAStakeEqualToTheBalanceButNoLargerOne)
{
    const CorvaneSlots& machine = startMachine(game, {{"Coins", 5.0F}});
    // A bet of 3 on five lines would take 15, more than the 5 coins held. The bet stays raised, so
    // the IncreaseBet below wraps it to 1 and the stake equals the balance.
    game.press("MaxBet");
    EXPECT_TRUE(machine.isOutOfMoney && !machine.spinning);
    EXPECT_THAT(game->texts(), Contains("15"));
    EXPECT_THAT(paytableRows(), ElementsAre("5000", "2400", "240", "180", "120", "90", "60", "30", "15", "6"));

    game.press("IncreaseBet");
    spinTo(game, kLosingFace);
    EXPECT_EQ(game.profile().coins, 0);
    game.press("Get Coins!");
    EXPECT_EQ(prefs::store().getFloat("Coins"), 500);
}

TEST_F(Spins, LinesAndBetWrapAndStandStillDuringASpin)
{
    const CorvaneSlots& machine = startMachine(game, {{"CurrentBet", 7.0F}});
    EXPECT_EQ(machine.GetTotalBet(), 1) << "a stored bet outside the table";
    game.press("IncreaseLines");
    game.press("IncreaseLines");
    game.press("Hide");
    game.press("DecreaseBet");
    // From five lines the two presses went to one and then two; the bet wrapped down from 1 to 3,
    // which makes the stake 6.
    EXPECT_EQ(machine.lineCount, 2);
    EXPECT_TRUE(machine.linesInfo.lineInfo[1].lineParent->isActive() &&
                !machine.linesInfo.lineInfo[2].lineParent->isActive());
    EXPECT_THAT(game->texts(), testing::AllOf(IsSupersetOf({"2", "3", "6"}), testing::Not(Contains("5000"))));
    game.press("Show");
    EXPECT_THAT(game->texts(), Contains("5000"));

    game.press("Spin");
    for (const char* button : {"IncreaseLines", "IncreaseBet", "MaxBet", "PayTable"}) {
        game.press(button);
    }
    EXPECT_EQ(machine.lineCount, 2);
    EXPECT_EQ(machine.GetTotalBet(), 3);
    EXPECT_EQ(game->scene(), "Plumtide");
}

TEST_F(Spins, FreeOnesRunByThemselvesAndCostNothing)
{
    CorvaneSlots& machine = startMachine(game);
    machine.tempScatter = 2;
    spinTo(game, kLosingFace);
    game->frame();
    EXPECT_TRUE(machine.scatterObject->isActive());
    game.press("Spin");
    EXPECT_FALSE(machine.spinning);

    // The first spin cost 5 of the 500 coins, and the two free ones may only add their wins.
    // Experience still grows by 5 with each of the three spins, 15 in all.
    float expected = 495;
    for (const double pause : {2, 3}) {
        game->wait(pause - 0.2);
        EXPECT_FALSE(machine.spinning);
        ASSERT_TRUE(game->waitUntil([&] { return machine.spinning; }, 0.3));
        ASSERT_TRUE(game->waitUntil([&] { return !machine.spinning; }, 6));
        expected += machine.totalPayout;
    }
    EXPECT_EQ(game.profile().coins, expected);
    EXPECT_EQ(game.profile().experience, 15);
    EXPECT_FALSE(machine.scatterObject->isActive());
}

TEST_F(Spins, SurviveMissingSoundsAndASlotThatGoesDuringItsAnimation)
{
    CorvaneSlots& machine = startMachine(game);
    machine.audioInfo.clear();
    // At one frame a second the animation is still running when the next spin replaces its slots.
    machine.iconInfo[Symbol::Cherry].animatedFramesPerSecond = 1;
    for (IconInfo& icon : machine.iconInfo) {
        icon = machine.iconInfo[Symbol::Cherry];
    }
    spinTo(game, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    spinTo(game, kLosingFace);
    game->wait(10);
    // Two stakes of 5 go out, and three 0s on each of five lines bring in 5 * 10.
    EXPECT_EQ(game.profile().coins, 500 - 10 + 50);
}

TEST_F(Spins, ATouchPressesOnceAndCountsAsReleasedWhenItVanishes)
{
    const CorvaneSlots& machine = startMachine(game);
    const Vec2 button = game->control("Spin").value();
    int presses = 0;
    for (const bool asMouse : {true, false}) {
        // The same finger may be reported as a mouse button too, and has to count as one press
        // either way.
        input().reportTouchesAsMouse(asMouse);
        input().push({Phase::Began, button, 1});
        game->wait(0.1);
        EXPECT_EQ(game.profile().counterBonus, ++presses);
        // No Ended phase is sent for this finger; the pause makes the touch vanish, which has to
        // clear both flags.
        game->pause();
        game->resume();
        game->frame();
        EXPECT_FALSE(machine.touching || machine.mouseButtonDown);
    }
}

TEST_F(Spins, TheAidsForTestingAndLayingOutWork)
{
    CorvaneSlots& machine = startMachine(game);
    machine.testPayout(3);
    // No spin is run here, so the win of 40 rests on what testPayout has laid out.
    machine.CalculatePayout();
    EXPECT_EQ(machine.linesInfo.lineInfo[3].winningValue, 40);
    EXPECT_THAT((std::array{machine.any7(3), machine.anyBar(3), machine.anyCherry(3), machine.strictNumOfSymbols(3, 6),
                            machine.position(3), machine.anyBlank(3, 1)}),
                ElementsAre(3, 0, 0, 2, 2, 1));

    machine.CreateLine();
    game->frame();
    EXPECT_NE(world().find("LineManager")->child("NewLine")->child("Segment 2")->get<LineRenderer>(), nullptr);
}

}  // namespace
