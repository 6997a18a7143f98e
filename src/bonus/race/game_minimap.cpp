// The mini-map: a row for each horse, on which its box travels from left to right.
#include "bonus/race/game.h"

using namespace engine;

namespace {

constexpr Rect kFrame{2, 2, kDesignSize.x - 4, kDesignSize.y * 0.075F};
constexpr Vec2 kMargin = kDesignSize * 0.005F;
/// What the boxes leave free of the frame's height, and of a row's length.
constexpr float kSpareHeight = 26;
constexpr float kSpareLength = 6;
constexpr float kRowGap = 4;

void drawTinted(Gui& gui, Rect area, const GuiStyle& style, Color tint)
{
    const std::tuple kept{gui.color, gui.backgroundColor, gui.contentColor};
    gui.color = gui.backgroundColor = gui.contentColor = tint;
    gui.box(area, "", style);
    std::tie(gui.color, gui.backgroundColor, gui.contentColor) = kept;
}

}  // namespace

void Game::onGui(Gui& gui)
{
    gui.setScale(designToScreen());
    if (!IsStarted) {
        return;
    }

    const float side = (kFrame.height - kSpareHeight) / static_cast<float>(HorsesInfo.size());
    const float length = kDesignSize.x - 2 * kMargin.x - side - kSpareLength;
    float y = kMargin.y;
    gui.beginGroup(kFrame, MinimapBox);
    for (const HorseInfo& entry : HorsesInfo) {
        const ::Horse& horse = *entry.HorseScripts;
        const float x = kMargin.x + length * horse.TrackCompletionPercentage();
        drawTinted(gui, {x, y, side, side}, MinimapItem, horse.MinimapColor);
        y += side + kRowGap;
    }
    gui.endGroup();
}
