// Double payout, more bonus and free coins, with their pop-ups and adverts.
#include "ads/ads.h"
#include "slots/corvane_slots.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kMoreBonusSeconds = 120;
constexpr float kFreeCoins = 500;

/// Opens a pop-up's group in the middle of the screen and draws its picture.
void beginPopUp(Gui& gui, Vec2 size, Rect pictureArea, const Image& picture)
{
    constexpr Vec2 kNativeSize{CorvaneSlots::native_width, CorvaneSlots::native_height};
    // Scaling to the screen lets the sizes and places in the pop-ups be given in native units. The
    // caller has to end the group that is opened here.
    gui.setScale(screenSize() / kNativeSize);
    gui.beginGroup(Rect::around(kNativeSize / 2.0F, size), gui.skin().style("Box"));
    gui.picture(pictureArea, picture);
}

// Puts a zero before a single digit, so 5 gives "05". The number must not be negative;
// setDisplayedTimer sees to that.
std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + toText(number);
}

}  // namespace

// Returns whether the offer has just been opened. The tests stop at the first that holds, so the
// counter rises only while offers are enabled and no double payout is set: with nextDoubleWinPopup
// at 5, the fifth counted call opens the pop-up and starts the count afresh.
bool CorvaneSlots::countTowardsDoublePayout()
{
    if (!userData->doubleWinEnabled || userData->doubleWinPayout ||
        ++userData->counterDoubleWin < userData->nextDoubleWinPopup) {
        return false;
    }
    doubleWin = true;
    userData->counterDoubleWin = 0;
    return true;
}

bool CorvaneSlots::showsPopUp() const
{
    return (doubleWin || isBoost || isOutOfMoney) && !consentPanel->isActive();
}

void CorvaneSlots::Boost()
{
    if (userData) {
        isBoost = true;
    }
}

// Draws the open pop-ups and acts on their buttons in the same call. A button only clears the
// flag, so the group is still ended and the pop-up is gone at the next drawing.
void CorvaneSlots::drawPopUps(Gui& gui)
{
    const auto doublePayout = [this] { userData->SetDoubleWinPayout(); };
    if (doubleWin) {
        beginPopUp(gui, {480, 800}, {0, 0, 480, 800}, doubleWinImage);
        if (gui.button({100, 400, 100, 50}, "Watch Now!")) {
            acceptOnline(doubleWin, doublePayout);
        }
        if (gui.button({276, 400, 100, 50}, "Not Now")) {
            doubleWin = false;
        }
        if (gui.button({180, 487, 120, 50}, "Don't Offer Again")) {
            userData->doubleWinEnabled = false;
            doubleWin = false;
        }
        gui.endGroup();
    }
    if (isBoost) {
        beginPopUp(gui, {440, 760}, {20, 100, 400, 400}, boostImage);
        if (gui.button({300, 260, 100, 50}, "Double Payout")) {
            acceptOnline(isBoost, doublePayout);
        }
        if (gui.button({300, 360, 100, 50}, "More bonus")) {
            acceptOnline(isBoost, [this] { SetMoreBonus(); });
        }
        gui.endGroup();
    }
    if (isOutOfMoney) {
        beginPopUp(gui, {440, 760}, {0, 0, 440, 760}, outOfMoneyImage);
        if (gui.button({170, 410, 100, 50}, "Get Coins!")) {
            isOutOfMoney = false;
            userData->AddCoins(kFreeCoins, false, betIndex());
            VideoAds();
        }
        gui.endGroup();
    }
}

// Closes the pop-up through the reference in either case. Offline, the grant is skipped and the
// offer has to be opened again.
void CorvaneSlots::acceptOnline(bool& popUp, const std::function<void()>& grant)
{
    popUp = false;
    if (host().isOnline()) {
        grant();  // whether or not the video then plays
        VideoAds();
    } else {
        NoInternetPanel->setActive(true);
    }
}

void CorvaneSlots::findBonusSymbol()
{
    // The first bonus symbol counts; without one, bonusIconID keeps its value.
    const auto found = std::ranges::find(iconInfo, IconInfo::IconType::Bonus, &IconInfo::iconType);
    if (found != iconInfo.end()) {
        bonusIconID = static_cast<int>(found - iconInfo.begin());
    }
    if (!iconInfo.empty()) {
        // Has to be read before SetBonusFrequency changes the entry, since ReSetMoreBonus falls
        // back on it.
        ownBonusFrequency_ = iconInfo[bonusIconID].frequency;
    }
    logInfo("bonusIconID " + toText(bonusIconID));
}

void CorvaneSlots::SetMoreBonus()
{
    // A second grant while the boost runs only restarts the timer. Saving again would keep
    // MostCommon as the symbol's own frequency.
    if (!userData->isMoreBonus) {
        userData->tempBonusFrequency = static_cast<int>(iconInfo.at(bonusIconID).frequency);
    }
    SetBonusFrequency();
    userData->isMoreBonus = true;
    bonusTimerObject->setActive(true);
    userData->moreBonusTimer = kMoreBonusSeconds;
}

void CorvaneSlots::SetBonusFrequency()
{
    iconInfo.at(bonusIconID).frequency = IconInfo::Frequency::MostCommon;
}

void CorvaneSlots::countDownMoreBonus()
{
    userData->moreBonusTimer -= frameTime();
    setDisplayedTimer(*bonusTimerObject, userData->moreBonusTimer);
    if (userData->moreBonusTimer <= 0) {
        ReSetMoreBonus();
    }
}

void CorvaneSlots::ReSetMoreBonus()
{
    // The kept value may come from a store that was tampered with.
    using Frequency = IconInfo::Frequency;
    const auto kept = static_cast<Frequency>(userData->tempBonusFrequency);
    const bool isFrequency = kept >= Frequency::MostCommon && kept <= Frequency::Rare;
    // Frequencies run from 0 to 3, so a kept 2 is restored as LessCommon, while a 7 gives way to
    // ownBonusFrequency_.
    iconInfo.at(bonusIconID).frequency = isFrequency ? kept : ownBonusFrequency_;
    userData->isMoreBonus = false;
    bonusTimerObject->setActive(false);
}

void CorvaneSlots::setDisplayedTimer(Object& object, float timer)
{
    // Clamped so that an overrun timer shows 00:00; 125 seconds give 02:05.
    const int whole = std::max(saturateToInt(timer), 0);
    object.require<Text>().text = twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}

void CorvaneSlots::VideoAds()
{
    userData->ads->ShowVideo();
}

void CorvaneSlots::InterstitialAds()
{
    userData->ads->ShowInterstitial();
}
