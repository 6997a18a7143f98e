// The slot scene's decoration has to agree with the machine, which knows nothing of it.
#include "support/machine.h"

namespace test {
namespace {

using namespace engine;
using testing::Each;
using testing::Field;

TEST(SlotScene, EveryPaylineRunsUnbrokenFromItsNumberOnTheLeftToItsNumberOnTheRight)
{
    TestGame game;
    const CorvaneSlots& machine = startMachine(game);
    std::vector<Vec2> numbers;
    // The numbers are used in pairs, left then right, so their order among the children has to
    // follow that of lineInfo.
    for (const Object* child : world().find("Paylines")->children()) {
        if (child->name == "Number") {
            numbers.emplace_back(child->position());
        }
    }
    ASSERT_EQ(numbers.size(), 2 * machine.linesInfo.lineInfo.size());

    constexpr float kTolerance = 0.01F;  // units; about half a pixel
    auto number = numbers.begin();
    for (const LineInfo& line : machine.linesInfo.lineInfo) {
        std::vector<Object*> holders = line.lineParent->children();
        // The line's parent carries a segment as well, which comes before those of its children,
        // so the walk starts with it.
        holders.insert(holders.begin(), line.lineParent.get());
        Vec2 pen = *number++;
        for (const Object* holder : holders) {
            // Disabled segments are skipped, and the next enabled one has to start where the pen
            // was left.
            if (const auto& segment = holder->require<LineRenderer>(); segment.enabled) {
                EXPECT_LT(glm::distance(pen, Vec2{segment.points[0]}), kTolerance) << holder->name;
                pen = segment.points[1];
            }
        }
        EXPECT_LT(glm::distance(pen, *number++), kTolerance) << line.lineParent->name;
    }
}

TEST(SlotScene, NothingOfTheMachineStaysInTheTreasureGroveAndAllOfItComesBack)
{
    TestGame game;
    enterBonus(game, BonusKind::Chests);
    game->wait(1);
    // A control of the machine that stayed active could still be pressed during the bonus, so the
    // chests must be the only ones.
    EXPECT_THAT(game->controls(), Each(Field(&Control::name, "Chest")));
    EXPECT_FALSE(game.shows("800")) << "a row of the paytable";

    for (int pick = 0; pick < 3; ++pick) {
        game.press("Chest");
    }
    // Leaves time for the payout, which comes some seconds after the third pick.
    game->wait(10);
    closeAdvert(game);
    game->wait(1.5);
    EXPECT_TRUE(game.shows("800"));
    EXPECT_TRUE(game.offers("Hide"));
    EXPECT_EQ(world().find("TreasureGrove")->opacity, 0);
}

}  // namespace
}  // namespace test
