/*
 * Rolls dice on a bare table, without the bonus around it, and checks the order of release, the
 * values, the refusals and how the dice settle. A test builds a table in a tray of its choice,
 * hands it rolls in dice notation and lets frames pass until the table is at rest. Values are read
 * after that, from the faces that then point upwards.
 */
#include "platform/dice.h"
#include "platform/dice/simulation.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using testing::SizeIs;

struct DiceTable : testing::Test {
    DiceTable() { game.start(); }

    static dice::Table& addTable(Vec3 traySize)
    {
        world().gravity = {0, -60, 0};
        auto& table = world().create("Table").add<dice::Table>(dice::Tray{.size = traySize});
        // The key is what rolls and values ask for, and the name turns up in the world as
        // "Red(Clone)". The empty functions leave the dice without further set-up.
        table.kinds = {{"red", {"Red", [](Object&) {}}}, {"blue", {"Blue", [](Object&) {}}}};
        return table;
    }

    bool waitForRest(double seconds)
    {
        return game->waitUntil([] { return !dice::table().isRolling(); }, seconds);
    }

    test::TestGame game;
};

TEST_F(DiceTable, ReleasesDiceInTurnAndValuesThemByKind)
{
    dice::Table& table = addTable({8, 8, 10});
    EXPECT_TRUE(table.isRolling()) << "until its first frame";
    game->frame();
    EXPECT_FALSE(table.isRolling());

    // Both rolls are queued at once; after 0.2 seconds the red die is out and the blue one is
    // still waiting.
    table.roll("1d6", "red", {0, 4, 0}, {0, -50, 50});
    table.roll("1d6", "blue", {0, 4, 0}, {0, -50, 50});
    game->wait(0.2);
    const Ref<Object> red = world().find("Red(Clone)");
    EXPECT_EQ(world().find("Blue(Clone)"), nullptr);
    ASSERT_TRUE(waitForRest(10));
    // A pip is worth 1000, so a red 3 and a blue 5 give 3000, 5000 and, for the empty kind, which
    // adds them up, 8000.
    EXPECT_EQ(table.value("red"), 1000 * dice::topFace(red->rotation()).pips);
    EXPECT_GE(table.value("blue"), 1000);
    EXPECT_EQ(table.value(""), table.value("red") + table.value("blue"));

    table.roll("3d6", "red", {0, 4, 0}, {0, -50, 50});
    // Clearing must also drop dice not yet released, or some would still appear during the second
    // that follows.
    table.clear();
    EXPECT_FALSE(table.isRolling());
    game->wait(1);
    EXPECT_FALSE(red);
    EXPECT_EQ(table.value(""), 0);
}

TEST_F(DiceTable, RefusesWhatItCannotRoll)
{
    dice::Table& table = addTable({8, 8, 10});
    game->frame();
    // An unsupported die, a negative count, no notation and an unknown kind: each logs one error
    // and leaves the table at rest.
    for (const auto& [notation, kind] : {std::pair{"2d10", "red"}, {"-1d6", "red"}, {"", "red"}, {"2d6", "green"}}) {
        table.roll(notation, kind, {0, 4, 0}, Vec3{0});
        EXPECT_THAT(game.log.takeErrors(), SizeIs(1)) << notation;
        EXPECT_FALSE(table.isRolling());
    }
}

TEST_F(DiceTable, DiceThatPileUpInACrampedTrayEndFlatOnItsFloor)
{
    dice::Table& table = addTable({2.6F, 8, 2.6F});
    for (int attempt = 0; attempt < 20; ++attempt) {
        table.clear();
        table.roll("2d6", "red", {0, 4, 0}, Vec3{0});
        ASSERT_TRUE(waitForRest(60));
        ASSERT_THAT(world().roots(), SizeIs(3));
        for (const Object* die : {world().roots()[1], world().roots()[2]}) {
            // A die lying flat has its centre 0.5 above the floor; one resting on another or
            // leaning on a wall would be higher or fail the levelness check.
            EXPECT_NEAR(die->position().y, 0.5, 0.03);
            EXPECT_GT(dice::topFace(die->rotation()).levelness, 0.99F);
        }
    }
}

}  // namespace
