/*
 * Runs one throw of two dice, from the tap to the way out of the scene. Until the throw, each
 * frame looks for a tap; the throw sets `diceRolledFlag`, which nothing clears, so there is no
 * second one. From then on the dice table alone tells rolling from resting. The GUI pass draws
 * whichever state holds, and the first result it sees starts the routine that stores the value and
 * loads the main scene. Gravity belongs to the whole world, so it is changed on the first frame
 * and put back before leaving.
 */
#include "bonus/wheel_dice_board/app_demo.h"

#include "bonus/wheel_dice_board/def_data.h"
#include "platform/dice.h"

using namespace engine;

namespace {

constexpr Vec3 kDiceGravity{0, -60, 0};
constexpr Vec3 kUsualGravity{0, -9.81F, 0};
constexpr float kDeadBorder = 30;
constexpr float kResultSeconds = 2;

/// The place of a box across the screen; its style gives it its height.
constexpr Rect rowAt(float top)
{
    constexpr float kMargin = kDesignSize.x / 8;
    return {kMargin, top, kDesignSize.x - 2 * kMargin, 0};
}

}  // namespace

bool AppDemo::awaitsThrow() const
{
    return !diceRolledFlag && !dice::table().isRolling();
}

bool AppDemo::hasResult() const
{
    return diceRolledFlag && !dice::table().isRolling();
}

void AppDemo::onFirstFrame()
{
    world().gravity = kDiceGravity;
}

void AppDemo::onFrame()
{
    UpdateRoll();
}

void AppDemo::UpdateRoll()
{
    // The throw arms this flag, and clearing it here makes the sound play once instead of in every
    // frame after the dice rest.
    if (canPlayWinAudio && hasResult() && WinAudio) {
        canPlayWinAudio = false;
        WinAudio->play();
    }
    if (diceRolledFlag) {
        return;
    }
    // Must be found before the roll, because `Force` reads it too.
    spawnPoint = world().find("spawnPoint");
    if (input().mouseWentDown() && PointInRect(GuiMousePosition(), GameAreaRect()) && awaitsThrow()) {
        diceRolledFlag = canPlayWinAudio = true;
        dice::table().clear();
        dice::table().roll("2d6", DieType, spawnPoint->position(), Force());
        if (RollAudio) {
            RollAudio->play();
        }
    }
}

Vec3 AppDemo::Force() const
{
    const float above = rng().between(0.75F, 48.75F);
    const float behind = rng().between(6, 14);
    const float strength = rng().between(90, 160);
    // Aims from a point above and behind the spawn point at the world's origin. Normalising first
    // makes the length exactly `strength`: a sum of (0, 30, -10) with strength 100 gives about (0,
    // -95, 32).
    return -glm::normalize(spawnPoint->position() + Vec3{0, above, -behind}) * strength;
}

Rect AppDemo::GameAreaRect()
{
    return Rect::at({0, 0}, screenSize()).inset(Vec2{kDeadBorder});
}

Vec2 AppDemo::GuiMousePosition()
{
    // The camera fills the screen. Going by way of its viewport would round a tap on the border out of the area.
    const Vec2 mouse = input().mousePosition();
    // Turns a height counted from the bottom into one from the top: on a screen 1000 high, 100
    // becomes 900.
    return {mouse.x, screenSize().y - mouse.y};
}

void AppDemo::onGui(Gui& gui)
{
    gui.setScale(designToScreen());
    if (ScoreMultiplierTexture) {
        const GuiStyle& description = MainGUISkin.style("diceDesc");
        gui.box(rowAt(kDesignSize.y * 7 / 8 - description.fixedHeight), "", description);
    }
    if (awaitsThrow()) {
        const GuiStyle& prompt = MainGUISkin.style("startBtn");
        gui.box(rowAt((kDesignSize.y - prompt.fixedHeight) / 2), "", prompt);
    }
    if (hasResult()) {
        gui.box(rowAt(kDesignSize.y / 14), toText(dice::table().value("")), MainGUISkin.style("winLabel"));
        // This pass keeps running during the wait before the scene changes, so the exchange lets
        // only the first one start the routine.
        if (!std::exchange(isLeaving_, true)) {
            startRoutine(Back());
        }
    }
}

Routine AppDemo::Back()
{
    co_await seconds(kResultSeconds);
    memoryScore.setCoins(static_cast<float>(dice::table().value("")));
    world().gravity = kUsualGravity;
    loadScene(DefData::mainScene);
}
