/*
 * Carries the slot machine through its life: creation binds the profile and builds the reels and
 * lines, the first frame settles what another scene left behind, and later frames advance whatever
 * is in progress. The profile outlasts the scene, so its flags are how the machine learns that a
 * gamble or bonus has just ended. The first-frame work is a routine that can pause while the frame
 * callback goes on beside it.
 */
#include "slots/corvane_slots.h"

#include "profile/hand_off.h"
#include "slots/paytable.h"

using namespace engine;

namespace {

constexpr int kFrameRate = 60;
constexpr int kGamblesToAnInterstitial = 3;
constexpr float kInterstitialPauseSeconds = 0.3F;

}  // namespace

Ref<Object> CorvaneSlots::findObject()
{
    // Found by name, so renaming the scene object breaks both onCreate and the first-frame
    // routine.
    return world().find("SlotCamera");
}

const MessageTable& CorvaneSlots::messages() const
{
    // Built on the first call and shared by all instances. The strings are what a caller by name
    // must match, so a renamed method should keep its string.
    static const MessageTable table{
        {"Spin", &CorvaneSlots::Spin},
        {"DecreaseLines", &CorvaneSlots::DecreaseLines},
        {"IncreaseLines", &CorvaneSlots::IncreaseLines},
        {"DecreaseBet", &CorvaneSlots::DecreaseBet},
        {"IncreaseBet", &CorvaneSlots::IncreaseBet},
        {"PayTable", &CorvaneSlots::PayTable},
        {"MaxBet", &CorvaneSlots::MaxBet},
        {"Boost", &CorvaneSlots::Boost},
        {"CollectBonus", &CorvaneSlots::CollectBonus},
        {"ShowCollectBonus", &CorvaneSlots::ShowCollectBonus},
        {"UpdateLineCount", &CorvaneSlots::UpdateLineCount},
        {"UpdateBetAmount", &CorvaneSlots::UpdateBetAmount},
        {"UpdateTotalBet", &CorvaneSlots::UpdateTotalBet},
        {"UpdateTotalWin", &CorvaneSlots::UpdateTotalWin},
    };
    return table;
}

void CorvaneSlots::onCreate()
{
    capFrameRate(kFrameRate);
    logInfo("awake");
    UserData::createOnce(prefabUserData, object());
    userData = UserData::find();
    if (userData->dataSaved) {
        GetSavedData();
    }
    mendStoredBet();
    if (userData->inExternalBonusGame) {
        // Cleared at once, since the profile outlives this scene and a flag left set would count
        // as a new return at the next load.
        userData->inExternalBonusGame = false;
        advertiseAfterBonus();
    }

    paytable = findObject()->require<Paytable>();
    scatterObject->setActive(false);
    bonusInfo.bonusInfoParent->setActive(false);
    coinShower->emitting = false;

    GenerateNewReels();
    // Needs the strips from GenerateNewReels(), because reelInfo is indexed here without a bounds
    // check.
    for (int reel = 0; reel < numOfReels; ++reel) {
        RepositionReel(reel, reelInfo[reel].targetPosition);
    }
    GenerateLineInfo();
    lineCount = lineTotal();
    iconsSet = true;
    setUpControls();
    UpdateText();
}

void CorvaneSlots::onFirstFrame()
{
    startRoutine(firstFrameRoutine());
}

Routine CorvaneSlots::firstFrameRoutine()
{
    logInfo("variable");
    logInfo("start");
    if (auto* indicator = doubleWinIdicator->get<Renderer>()) {
        indicator->material().color.a = 1;
    }
    findDisplays();
    input().reportTouchesAsMouse(true);
    findBonusSymbol();

    if (userData->isDoubleWinScene) {
        AddCoins(BetScore::coins, true);
        displayWinningEffects = true;
        userData->isDoubleWinScene = false;
        // Adding 1.0 makes the sum a double, so it cannot overflow an int before it is narrowed
        // again.
        userData->interstitialCounter = saturateToInt(userData->interstitialCounter + 1.0);
        // With a limit of 3, a stored 1 becomes 2 and passes by; a stored 2 becomes 3, goes back
        // to 0 and brings the advert.
        if (userData->interstitialCounter >= kGamblesToAnInterstitial) {
            userData->interstitialCounter = 0;
            InterstitialAds();
            // onFrame keeps running during this wait, about 18 frames at 60 a second, so the steps
            // below, the setting of slotCamera among them, come later on this path.
            co_await seconds(kInterstitialPauseSeconds);
        }
    }
    userData->winDoubleBet = false;
    creditBonusScenes();

    slotCamera = findObject();
    host().keepScreenAwake();
    bonusTimerObject->setActive(userData->isMoreBonus);
    if (userData->isMoreBonus) {
        SetBonusFrequency();
    }
    if (userData->freeBonusActive) {
        startRoutine(ShowCollectBonus());
    }
    UpdateText();
    slotCamera->require<Camera>().aspect = kAspect;
    if (userData->review) {
        RateUsPanel->setActive(true);
    }
}

void CorvaneSlots::onFrame()
{
    // Comes first so that the steps below work on the new strips when iconsPerReel has been
    // changed.
    if (iconsPerReel != prevIconCount) {
        GenerateNewReels();
    }
    if (generatingLine) {
        GenerateNewLine();
    }
    handlePresses();
    fadeForChests();
    if (spinning) {
        moveReels();
    }
    if (displayWinningEffects) {
        runWinEffects();
    }
    if (userData->scattersLeft > 0) {
        runFreeSpins();
    }
    reboundReels();
    // Decided afresh in each frame: a bonus spin that falls due while the machine is busy stays
    // hidden until it is idle.
    BonusSpinPanel->setActive(userData->bonusSpinDue && isIdle());
    if (input().backWentDown()) {
        handleBackKey();
    }
    doubleWinIdicator->setActive(userData->doubleWinPayout);
    if (userData->isMoreBonus) {
        countDownMoreBonus();
    }
}

void CorvaneSlots::onGui(Gui& gui)
{
    gui.skin().label.text.align = Align::Centre;
    if (userData->inBonusGame) {
        drawChestValues(gui);
    }
    gui.color = kWhite;
    if (showsPopUp()) {
        drawPopUps(gui);
    }
}

void CorvaneSlots::onPause(bool paused)
{
    logInfo("Corvane on pause " + toText(paused) + (paused ? " save prefs" : " load prefs"));
}

void CorvaneSlots::AddCoins(float amount, bool increment)
{
    if (userData) {
        userData->AddCoins(amount, increment, betIndex());
    }
    totalPayout += amount;
}

void CorvaneSlots::AddExperience(float amount)
{
    if (userData) {
        userData->AddExperience(amount);
    }
}

void CorvaneSlots::GetSavedData()
{
    // All that outlives the scene stays on the profile, so there is nothing to bring back.
}

void CorvaneSlots::testLog(std::string_view text)
{
    logInfo(text);
    logInfo("currentBet " + toText(userData->currentBet));
    for (const float amount : betAmounts) {
        logInfo(toText(amount));
    }
}

Routine CorvaneSlots::Wait(float length)
{
    co_await seconds(length);
}

bool CorvaneSlots::isIdle() const
{
    return !spinning && !userData->inBonusGame && !userData->scatterSpinning;
}

SoundSource& CorvaneSlots::ownSound() const
{
    return object().require<SoundSource>();
}

const AudioInfo* CorvaneSlots::soundEntry(Sound which) const
{
    const auto index = static_cast<std::size_t>(which);
    // An entry beyond the scene's list gives null: with five entries, BonusStart at index 4 can be
    // found and BonusMusic at 5 cannot. The pointer leads into audioInfo, so it must not be kept
    // across a change to that vector.
    return index < audioInfo.size() && audioInfo[index].audioClip != nullptr ? &audioInfo[index] : nullptr;
}

void CorvaneSlots::playOnce(Sound which, Ref<SoundSource> source) const
{
    if (const AudioInfo* entry = soundEntry(which); entry != nullptr && source) {
        source->playOnce(entry->audioClip);
    }
}

void CorvaneSlots::playOnceAtItsVolume(Sound which, Ref<SoundSource> source) const
{
    if (const AudioInfo* entry = soundEntry(which); entry != nullptr && source) {
        source->setVolume(entry->audioVolume);
        source->playOnce(entry->audioClip);
    }
}
