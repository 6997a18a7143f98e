/*
 * Spins the wheel bonus by swiping and checks that the slice under the pointer, the text on the
 * screen and the coins credited agree. The helper that spins does the checking and returns the
 * coins of the slice, so each test just decides what happens between spins. It must be called
 * while the wheel invites a swipe, either on entry or after SpinAgain. A last test covers the
 * volume label.
 */
#include "bonus/wheel_dice_board/selection_info.h"
#include "bonus/wheel_dice_board/volume_setting.h"
#include "bonus/wheel_dice_board/wheel_icon.h"
#include "support/machine.h"

#include <algorithm>

namespace {

using namespace engine;

struct WheelBonus : testing::Test {
    /// The slice whose picture is highest on the screen, which is the one under the pointer.
    static const WheelIcon& topSlice()
    {
        // Screen y grows downwards, so the smallest y is the highest picture.
        return *std::ranges::min(world().findComponents<WheelIcon>(), {}, [](const WheelIcon* slice) {
            return slice->object().getInChildren<gui::AtlasSprite>()->object().position().y;
        });
    }

    /// Spins, checks that the result names the slice under the pointer, and gives that slice's coins.
    float spin()
    {
        EXPECT_TRUE(game.shows("Swipe to spin"));
        game->swipe({90, 220}, {390, 220}, 0.2);
        // A second after the swipe the wheel is still turning, and until it stops there must be
        // nothing to press and no result to read.
        game->wait(1);
        EXPECT_THAT(game->controls(), testing::IsEmpty());
        EXPECT_FALSE(game.shows("you win") || game.shows("Swipe to spin"));
        EXPECT_TRUE(game->waitUntil([&] { return game.offers("Leave"); }, 6));
        // The slice is read a little after the result appears, so a wheel that crept on to another
        // slice would fail the checks.
        game->wait(0.5);

        const WheelIcon& slice = topSlice();
        EXPECT_TRUE(game.shows(slice.Description + " you win " + toText(slice.Value) + " coins"));
        EXPECT_EQ(test::the<SelectionInfo>().object().getInChildren<gui::AtlasSprite>()->spriteName,
                  slice.object().name);
        return static_cast<float>(slice.Value);
    }

    test::TestGame game;
};

TEST_F(WheelBonus, TheLastSliceUnderThePointerIsThePrizeCredited)
{
    for (int seed = 1; seed <= 16; ++seed) {
        test::enterBonus(game, test::BonusKind::Wheel, seed);
        // One game runs through all the seeds and its balance grows, so each round is measured
        // from its own start.
        const float before = game.profile().coins;
        EXPECT_FALSE(game.offers("Leave") || game.offers("SpinAgain"));
        float prize = spin();
        // Even seeds spin twice. The second prize replaces the first instead of adding to it, and
        // no third spin is offered.
        if (seed % 2 == 0) {
            game.press("SpinAgain");
            prize = spin();
            EXPECT_FALSE(game.offers("SpinAgain") || game.offers("Wheel"));
        }
        game.press("Leave");
        ASSERT_TRUE(game.waitForScene("Plumtide", 1));
        game->wait(1);
        EXPECT_EQ(game.profile().coins, before + prize);
    }
}

TEST_F(WheelBonus, DraggingThePrizeAwayFromThePointerWithdrawsItUntilTheNextSpin)
{
    game.start("WheelOfFortune");
    spin();
    game.press("SpinAgain");
    EXPECT_TRUE(game.offers("Leave"));

    // Four seconds make this a drag rather than a spin: it turns the prize away from the pointer,
    // and the old result may no longer be collected.
    game->swipe({240, 200}, {390, 350}, 4);
    EXPECT_FALSE(game.offers("Leave") || game.shows("you win"));
    const float prize = spin();
    EXPECT_EQ(WheelScore::coins, prize);
}

TEST_F(WheelBonus, AVolumeLabelShowsWhatTheKnobLeavesOfAHundred)
{
    game.start();
    auto& setting = world().create("Volume").add<VolumeSetting>();
    setting.setKnobRotation(10);
    EXPECT_EQ(setting.KnobRotation(), 10) << "it needs no label";

    const auto& label = setting.object().add<gui::Label>();
    // The label shows 100 minus the rotation with two decimals and has no lower limit, so 150
    // gives -50.00%.
    for (const auto& [rotation, text] : {std::pair{25.0F, "75.00%"}, {100.0F, "0.00%"}, {150.0F, "-50.00%"}}) {
        setting.setKnobRotation(rotation);
        EXPECT_EQ(label.text, text);
    }
}

}  // namespace
