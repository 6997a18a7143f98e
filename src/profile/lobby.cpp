/*
 * Draws a row of machine buttons and opens the scene of the one pressed. The page number shifts
 * the row sideways by whole pages, so the machines of other pages are placed outside the group's
 * width. Shortly after the first frame, a routine makes sure that the run has a profile.
 */
#include "profile/lobby.h"

#include "platform/prefs.h"
#include "profile/user_data.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kProfileDelay = 0.1F;
constexpr float kPageButtonWidth = 40;

}  // namespace

void Lobby::onFirstFrame()
{
    startRoutine(provideProfile());
}

Routine Lobby::provideProfile()
{
    co_await seconds(kProfileDelay);
    UserData::createOnce(userData, object());
}

void Lobby::onGui(Gui& gui)
{
    gui.useSkin(menuSkin);
    const float height = buttonSize.y + 2 * kGap;
    if (!slotData.empty()) {
        showRow(gui, height);
    }
    if (gui.button({kPageButtonReach - kPageButtonWidth, top, kPageButtonWidth, height}, "<") && pageNumber > 0) {
        --pageNumber;
    }
    if (gui.button({screenSize().x - kPageButtonReach, top, kPageButtonWidth, height}, ">") &&
        pageNumber < kPages - 1) {
        ++pageNumber;
    }
}

void Lobby::showRow(Gui& gui, float height) const
{
    const float pitch = buttonSize.x + kGap;
    const float width = kPerPage * pitch + kGap;
    gui.beginGroup({std::trunc(screenSize().x / 2) - width / 2, top, width, height}, menuSkin.style("Box"));
    // On page 1 the count starts at -5, so the sixth entry gets place 0 and the fifth lies one
    // pitch to the left of it.
    int place = -pageNumber * kPerPage;
    for (const LevelInfo& machine : slotData) {
        if (machine.Icon.image) {
            showMachine(gui, machine, Rect::at({static_cast<float>(place) * pitch + kGap, kGap}, buttonSize));
        }
        // Entries without an image count too, which is what leaves their gap.
        ++place;
    }
    gui.endGroup();
}

void Lobby::showMachine(Gui& gui, const LevelInfo& machine, Rect button) const
{
    // The button comes before the lock check, so the lock is drawn after it and a press on a
    // locked machine is dropped.
    const bool pressed = gui.button(button, machine.Icon.image, machine.Icon.name);
    if (machine.Icon.name == LevelInfo::kPlaceholder) {
        return;
    }
    if (prefs::store().getInt("Level") < machine.levelToUnlock) {
        gui.label(Rect::at(button.corner() + lockOffset, lockSize), lockTexture);
        if (button.contains(gui.pointer())) {
            gui.label({button.x, button.y, button.width, button.height / 2}, "Level " + toText(machine.levelToUnlock));
        }
    } else if (pressed) {
        loadScene(machine.sceneName);
    }
}
