/*
 * Builds the prize panel as a group with a GUI control and a fanfare on its own object, so that
 * whoever holds the group can drive both. The button is a separate control with its own pop-in
 * clip.
 */
#include "scenes/kit/prize_panel.h"

#include "scenes/kit/motion.h"
#include "scenes/kit/style.h"

namespace scenes {
namespace {

using namespace engine;

/// Throws coins up from behind one end of the panel.
void addFountain(const Stage& stage, Vec2 at)
{
    // Velocities are not converted, so this suits a canvas, where a unit is a design pixel and y
    // points down. A coin thrown at -520 turns after about 0.84 s, some 218 pixels up.
    stage.particles("Coins", at,
                    {.frames = spinningCoin(stage),
                     .perSecond = 6,
                     .velocity = {{-45, -520}, {45, -320}},
                     .acceleration = {0, 620},
                     .seconds = {1, 1.1F},
                     .scale = {0.55F, 0.9F},
                     .spin = {-90, 90}});
}

}  // namespace

Stage addPrizePanel(const Stage& stage, Rect area, Rect words)
{
    constexpr Vec2 kFountainInset{26, 30};

    const Stage panel = stage.group("Result", area.centre());
    panel.object().add<gui::Control>();
    panel.object().add<SoundSource>(sound("common/prize"));

    const Rect ends = area.inset(kFountainInset);
    // Both fountains are added before the frame, which therefore covers their feet.
    addFountain(panel, ends.corner());
    addFountain(panel, {ends.right(), ends.y});
    panel.picture("Frame", panelImage(), area.centre(), area.size());
    panel.text("Description", "", headingStyle(words.height), words.centre(), words.width);
    return panel;
}

gui::Control& addPrizeButton(const Stage& stage, const ButtonLayout& layout)
{
    // The action is filled in afterwards, because the control it calls lives on the button's own
    // object.
    Button& button = addButton(stage, layout, {});
    auto& control = button.object().add<gui::Control>();
    button.onClick = calling(control, &gui::Control::click);
    button.object().add<Animator>(popIn());
    control.hide();
    return control;
}

}  // namespace scenes
