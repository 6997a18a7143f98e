/*
 * Plays the dice bonus in a simulated game and compares three readings of a throw: the faces of
 * the drawn dice, the amount on the screen and the coins credited afterwards. A tap or the Roll
 * control starts the throw, the dice table says when it has come to rest, and the scene then gives
 * way to the machine. The faces are worked out from the meshes, independently of the table's own
 * valuation, and count only once the dice lie still.
 */
#include "bonus/wheel_dice_board/app_demo.h"
#include "platform/dice.h"
#include "support/machine.h"

#include <algorithm>

namespace {

using namespace engine;
using test::the;
using testing::ElementsAre;

/// The pips that a player sees on top of each die: the cell of its picture that faces upwards.
std::vector<int> pipsOnTop()
{
    // The vertex whose rotated normal has the largest y belongs to the upper face. Its u
    // coordinate falls into one of six equal columns of the picture, so u = 0.4 gives 6 * 0.4 =
    // 2.4, cut to 2, which means 3 pips. Normals and uvs must run in step, and u must stay below
    // 1.
    std::vector<int> pips;
    for (const Object* die : world().roots()) {
        if (const auto* renderer = die->get<MeshRenderer>()) {
            const Mesh& mesh = *renderer->mesh;
            const auto top =
                std::ranges::max_element(mesh.normals, {}, [&](Vec3 normal) { return (die->rotation() * normal).y; });
            pips.push_back(1 + static_cast<int>(6 * mesh.uvs.at(top - mesh.normals.begin()).x));
        }
    }
    return pips;
}

struct Dice : testing::Test {
    bool waitForRest()
    {
        return game->waitUntil([] { return !dice::table().isRolling(); }, 10);
    }

    test::TestGame game;
};

TEST_F(Dice, ATapThrowsExceptInTheBorder)
{
    // The border is 30 wide on a screen of 480 by 800, and its inner edge already throws: 30 and
    // 450 count across, 29 and 451 do not.
    const std::vector<std::pair<Vec2, bool>> cases{{{29, 400}, false},  {{451, 400}, false}, {{240, 29}, false},
                                                   {{240, 771}, false}, {{30, 30}, true},    {{450, 770}, true}};
    for (const auto& [point, throws] : cases) {
        game.start("demoDice");
        game->tap(point);
        EXPECT_EQ(dice::table().isRolling(), throws) << point.x << ", " << point.y;
        EXPECT_EQ(game.offers("Roll"), !throws);
    }
}

TEST_F(Dice, TheWholeOfAWindowThatHasGrownThrows)
{
    game.start("demoDice");
    game->engine().resize({1080, 1800});
    game.press("Roll");
    EXPECT_TRUE(dice::table().isRolling());
}

TEST_F(Dice, AVisitIsOneThrowWhoseValueShowsForTwoSeconds)
{
    game.start("demoDice");
    const Ref<SoundSource> fanfare = the<AppDemo>().WinAudio;
    game.press("Roll");
    game->wait(0.3);
    // A tap while the dice roll must not throw again; a second pair of dice would break the count
    // of two below.
    game->tap({240, 400});
    EXPECT_TRUE(the<AppDemo>().RollAudio->isPlaying());
    EXPECT_FALSE(fanfare->isPlaying());
    EXPECT_THAT(game->texts(), testing::IsEmpty());

    ASSERT_TRUE(waitForRest());
    const std::vector<int> pips = pipsOnTop();
    ASSERT_EQ(pips.size(), 2);
    const int prize = 1000 * (pips[0] + pips[1]);
    EXPECT_TRUE(fanfare->isPlaying());
    // Silenced by hand, so that a fanfare started again by the next tap would be noticed.
    fanfare->stop();
    game->tap({240, 400});
    EXPECT_FALSE(fanfare->isPlaying()) << "it plays once";
    // Together with the 0.15 seconds allowed for the change of scene, this brackets the display
    // time between 1.9 and 2.05 seconds.
    game->wait(1.9);
    EXPECT_THAT(game->texts(), ElementsAre(toText(prize)));
    EXPECT_EQ(world().gravity.y, -60);

    ASSERT_TRUE(game.waitForScene("Plumtide", 0.15));
    EXPECT_EQ(MemoryScore::coins, prize);
    EXPECT_EQ(world().gravity.y, -9.81F);
}

TEST(DiceBonus, TheMachineCreditsThePrizeThatWasShown)
{
    // A new game for each seed keeps the opening balance at 500, so pips of 3 and 4 must end in
    // 7500 coins.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        test::TestGame game;
        test::enterBonus(game, test::BonusKind::Dice, seed);
        game.press("Roll");
        ASSERT_TRUE(game->waitUntil([] { return the<AppDemo>().hasResult(); }, 10));
        const std::vector<int> pips = pipsOnTop();
        const int prize = 1000 * (pips.at(0) + pips.at(1));
        EXPECT_THAT(game->texts(), testing::Contains(toText(prize)));

        ASSERT_TRUE(game.waitForScene("Plumtide", 3));
        game->wait(1);
        EXPECT_EQ(game.profile().coins, 500 + prize);
    }
}

TEST_F(Dice, PlaysOnWithoutSounds)
{
    game.start("demoDice");
    the<AppDemo>().WinAudio = the<AppDemo>().RollAudio = nullptr;
    game.press("Roll");
    EXPECT_TRUE(game.waitForScene("Plumtide", 10));
}

TEST_F(Dice, EveryThrowRestsInTheTrayAndTheFacesComeUpEvenly)
{
    constexpr int kThrows = 300;
    game.start("demoDice");
    std::array<int, 6> counts{};
    for (int i = 0; i < kThrows; ++i) {
        const Vec3 force = the<AppDemo>().Force();
        // Accepts lengths from 90 to 160, with a hundredth to spare for rounding.
        ASSERT_NEAR(glm::length(force), 125, 35.01);
        // Without this the dice of the previous throw would still be in the world, and the first
        // two pips read would be theirs.
        dice::table().clear();
        dice::table().roll("2d6", the<AppDemo>().DieType, world().find("spawnPoint")->position(), force);
        ASSERT_TRUE(waitForRest());

        const std::vector<int> pips = pipsOnTop();
        ASSERT_EQ(dice::table().value(""), 1000 * (pips.at(0) + pips.at(1)));
        ++counts.at(pips[0] - 1);
        ++counts.at(pips[1] - 1);
        for (const MeshRenderer* die : world().findComponents<MeshRenderer>()) {
            ASSERT_TRUE((Bounds{{0, 0.5F, 0}, {7, 1, 9}}.overlaps({die->object().position()})));
        }
    }
    // 600 dice over six faces make 100 expected for each. A face seen 110 times adds 10 * 10 / 100
    // = 1 to the sum, which has five degrees of freedom because the counts must add up to 600.
    constexpr double kExpected = 2.0 * kThrows / 6;
    double chiSquared = 0;
    for (const int count : counts) {
        chiSquared += (count - kExpected) * (count - kExpected) / kExpected;
    }
    EXPECT_LT(chiSquared, 20.5) << "fair dice pass this 999 times in 1000";
}

}  // namespace
