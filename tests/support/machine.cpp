/*
 * Plays the slot machine through its controls, and reckons its wins a second way to check the
 * game. startMachine() stores a known profile before the game starts, and the spin, bonus and
 * gamble helpers build on it or on a machine already running. referenceWin() reads the live
 * machine, so it has to be called while the face in question is still on the reels.
 */
#include "support/machine.h"

namespace test {
namespace {

void waitForStop(TestGame& game)
{
    const CorvaneSlots& machine = the<CorvaneSlots>();
    EXPECT_TRUE(game->waitUntil([&] { return !machine.spinning; }, 10)) << "the reels never stopped";
}

int referencePay(const std::array<int, 3>& symbols)
{
    const auto count = [&](std::vector<int> wanted) {
        return std::ranges::count_if(symbols, [&](int symbol) { return std::ranges::count(wanted, symbol) > 0; });
    };
    if (count({6, 7}) == 3) {
        return count({6}) == 3 ? 1000 : 800;
    }
    const int wilds = std::array{1, 3, 9}.at(count({6})) << count({7});
    // The first match wins, so single symbols have to come before the mixed sets: 4, 4, 4 also
    // fits {4, 5}, but pays 60 and not 40.
    for (auto [wanted, coins] : std::vector<std::pair<std::vector<int>, int>>{
             {{5}, 80}, {{4}, 60}, {{4, 5}, 40}, {{3}, 30}, {{2}, 20}, {{1}, 10}, {{1, 2, 3}, 5}}) {
        wanted.insert(wanted.end(), {6, 7});
        if (count(wanted) == 3) {
            return coins * wilds;
        }
    }
    // Without a set, the symbols 0, 6 and 7 pay by their number: 6, 1, 4 has one of them, which
    // gives 2 * 3 = 6.
    return std::array{0, 2, 5, 10}.at(count({0, 6, 7})) * wilds;
}

}  // namespace

float referenceWin(int lines, int bet)
{
    const CorvaneSlots& machine = the<CorvaneSlots>();
    constexpr std::array<std::array<int, 3>, 5> kLines{{{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}}};
    int total = 0;
    for (int line = 0; line < lines; ++line) {
        std::array<int, 3> symbols{};
        for (int reel = 0; reel < 3; ++reel) {
            // A blank becomes -1, which is in none of the sets.
            symbols[reel] = machine.blankReel[reel] != 0 ? -1 : machine.faceIcons[3 * reel + kLines[line][reel]];
        }
        const int pay = referencePay(symbols) * bet;
        // Three 6s at a bet of 3 make 1000 * 3 = 3000, which is raised to 5000.
        total += pay == 3000 ? 5000 : pay;
    }
    return static_cast<float>(total);
}

CorvaneSlots& startMachine(TestGame& game, prefs::Values stored, std::uint64_t seed)
{
    // merge() keeps the keys that are already there, so the caller's values win over these
    // defaults.
    stored.merge(prefs::Values{{"Coins", 500.0F},
                               {"Level", 1},
                               {"Experience", 0.0F},
                               {"LastLevelExperience", 0.0F},
                               {"ExperienceToLevel", 1000.0F},
                               {"BonusGame", 4},
                               {"ReviewCounter", 1},
                               {"rateUsCounter", 0}});
    game.store(stored);
    game.start("Plumtide", seed);
    game->wait(0.5);
    return the<CorvaneSlots>();
}

void spin(TestGame& game, std::string_view button)
{
    game.press(button);
    waitForStop(game);
}

void beginSpinTo(TestGame& game, const std::array<int, 9>& face, const LinePositions& blanks)
{
    auto& machine = the<CorvaneSlots>();
    game.press("Spin");
    // The face is replaced only once the first reel moves, and the payout is then worked out again
    // to fit it.
    ASSERT_TRUE(game->waitUntil([&] { return machine.reelInfo.front().spinning; }, 1)) << "the spin was refused";
    machine.faceIcons = face;
    machine.blankReel = blanks;
    machine.CalculatePayout();
}

void spinTo(TestGame& game, const std::array<int, 9>& face, const LinePositions& blanks)
{
    beginSpinTo(game, face, blanks);
    waitForStop(game);
}

void enterBonus(TestGame& game, BonusKind kind, std::uint64_t seed)
{
    startMachine(game, {{"BonusGame", static_cast<int>(kind) - 1}, {"FreeBonusActive", 1}}, seed);
    game.press("CollectBonus");
    game->wait(3);
    // The chests are picked in the machine's own scene, while the other kinds leave it.
    EXPECT_TRUE(game->waitUntil([&] { return game->scene() != "Plumtide" || game.offers("Chest"); }, 2));
}

float enterGamble(TestGame& game, std::uint64_t seed)
{
    const CorvaneSlots* machine = &startMachine(game, {}, seed);
    for (std::uint64_t retries = 0; !machine->userData->winDoubleBet || !game.offers("PayTable");) {
        if (!game.offers("Spin")) {  // a bonus came first
            // A restart replaces the machine, so the pointer has to be taken again. The retry
            // number goes into the upper half of the seed, away from the small seeds that tests
            // pass.
            machine = &startMachine(game, {}, seed + (++retries << 32U));
        }
        spin(game);
    }
    // Read before the press, because the machine may not outlive the change of scene.
    const float stake = machine->totalPayout;
    game.press("PayTable");
    EXPECT_TRUE(game.waitForScene("Blackjack", 1));
    return stake;
}

void closeAdvert(TestGame& game)
{
    if (game.offers("CloseAdvert")) {
        game.press("CloseAdvert");
    }
}

}  // namespace test
