/*
 * Plays by looking at the listed controls and at the slot machine component. stepTowardsMachine()
 * makes one decision, returnToMachine() repeats it until the machine is ready, and startSpin() and
 * startBonus() go through that before they press anything of their own.
 */
#include "drive/player.h"

#include "slots/corvane_slots.h"

#include <algorithm>

namespace drive {

using namespace engine;

namespace {

constexpr double kPatienceSeconds = 60;
constexpr double kGlanceSeconds = 0.25;

/// The first of these that is on the screen gets pressed.
constexpr std::array kWaysOn{
    "CloseAdvert", "Not Now",
    "Get Coins!",  "Agree",
    "NoQuit",      "CloseInternetPanel",
    "rateusoff",   "BonusSpinWin",
    "Chest",       "ButtonHorseRed",
    "Back",        "Leave",
    "Card",        "Roll",
    "collect",     "X",
    "Plumtide",
};

const CorvaneSlots* machine()
{
    return world().findComponent<CorvaneSlots>();
}

// The null test has to come first, as the world may hold no machine.
bool isReady(Driver& driver)
{
    return machine() != nullptr && !machine()->spinning && !driver.engine().isLoadRequested() && driver.control("Spin");
}

}  // namespace

bool stepTowardsMachine(Driver& driver)
{
    driver.resume();
    const std::vector<Control> controls = driver.controls();
    // The order of kWaysOn is the priority, not the order on the screen: with "X" and
    // "CloseAdvert" both showing, "CloseAdvert" is pressed.
    const auto wayOn = std::ranges::find_first_of(kWaysOn, controls, {}, {}, &Control::name);
    if (wayOn != kWaysOn.end()) {
        // The control may be gone once press() has let the scene settle. That is no failure, since
        // the next step looks again.
        std::ignore = driver.press(*wayOn);
    } else if (driver.control("More bonus")) {
        driver.back();
    } else if (const std::optional<Vec2> wheel = driver.control("Wheel")) {
        // A stroke of 160 pixels from left to right, 100 pixels above the centre of the wheel.
        driver.swipe(*wheel + Vec2{-80, -100}, *wheel + Vec2{80, -100}, 0.15);
    } else if (isReady(driver)) {
        return false;
    }
    driver.wait(kGlanceSeconds);
    return true;
}

bool returnToMachine(Driver& driver)
{
    // At most 60 / 0.25 = 240 steps. Frames spent on presses and settling come on top, so the
    // simulated time can exceed a minute.
    for (int glance = 0; glance * kGlanceSeconds < kPatienceSeconds; ++glance) {
        if (!stepTowardsMachine(driver)) {
            return true;
        }
    }
    return false;
}

bool startSpin(Driver& driver)
{
    constexpr int kTries = 6;  // enough to pass an offer and to come down from five lines to one
    for (int attempt = 0; attempt < kTries && returnToMachine(driver); ++attempt) {
        // A press that lands does not prove a spin, so the machine itself is asked.
        if (driver.press("Spin") && machine()->spinning) {
            return true;
        }
        if (!machine()->doubleWin && !machine()->isOutOfMoney) {
            std::ignore = driver.press("DecreaseLines");
        }
    }
    return false;
}

bool startBonus(Driver& driver)
{
    constexpr double kIntroSeconds = 4.1;
    if (!returnToMachine(driver)) {
        return false;
    }
    driver.host().moveClock(machine()->userData->freeBonusPeriod + 1);
    // The condition does the pressing: it tries between frames, and the first press that lands
    // ends the wait.
    const bool collected = driver.waitUntil([&] { return driver.press("CollectBonus"); }, kPatienceSeconds);
    driver.wait(kIntroSeconds);
    return collected;
}

}  // namespace drive
