// Calling the next bonus, leaving for its scene, and coming back.
#include "profile/hand_off.h"
#include "slots/corvane_slots.h"

using namespace engine;

namespace {

// Shorter than the departure below, so the intro has finished and cleared tempBonusState before
// the next scene loads.
constexpr float kIntroSeconds = 3.1F;
constexpr float kDepartureSeconds = 4;

/// The profile's displays, which the bonus scenes have no room for.
struct Display {
    std::string_view name;
    // Points to the UserData member that keeps the object, so one table serves for finding, hiding
    // and showing.
    Ref<Object> UserData::*object;
};

constexpr std::array kDisplays{
    Display{"CoinInfo", &UserData::objCoinInfo},
    Display{"ExpInfo", &UserData::objExpInfo},
    Display{"LevelInfo", &UserData::objLevelInfo},
};

}  // namespace

// Moves the rotation on first, then starts whichever bonus it has reached. Callers set
// tempBonusState beforehand, because the chest pick takes its number of picks from it.
void CorvaneSlots::CallBonus()
{
    SetNextBonus();
    switch (static_cast<BonusKind>(userData->bonusGame)) {
    case BonusKind::Chests:
        // Copied now, since playBonusIntro sets tempBonusState to 0 before the first chest can be
        // picked.
        picks = tempBonusState;
        startRoutine(BonusFade());
        break;
    case BonusKind::Wheel:
        startRoutine(Wheel());
        break;
    case BonusKind::Memory:
        startRoutine(Memory());
        break;
    case BonusKind::Dice:
        startRoutine(Dice());
        break;
    case BonusKind::Race:
        startRoutine(HorceRace());
        break;
    default:
        tempBonusState = 0;  // no bonus is coming, so free spins must not wait for one
    }
}

void CorvaneSlots::SetNextBonus()
{
    // Race is the last in the round. A stored value beyond it also starts again at Chests.
    const bool wasLast = userData->bonusGame >= static_cast<int>(BonusKind::Race);
    userData->bonusGame = wasLast ? static_cast<int>(BonusKind::Chests) : userData->bonusGame + 1;
}

Routine CorvaneSlots::Wheel()
{
    return leaveFor({"WheelOfFortune", [] { WheelScore::coins = 0; }, &UserData::isWheelScene});
}

Routine CorvaneSlots::Memory()
{
    return leaveFor({"memorygame_trio", [] { MemoryScore::coins = 0; }, &UserData::isMemoryScene});
}

Routine CorvaneSlots::Dice()
{
    // Dice shares the holder and the return flag of the memory game, so creditBonusScenes pays
    // both through one line.
    return leaveFor({"demoDice", [] { MemoryScore::coins = 0; }, &UserData::isMemoryScene});
}

Routine CorvaneSlots::HorceRace()
{
    const auto emptyHolder = [] {
        BetScore::coins = 0;
        BetScore::isBetGame = false;
    };
    return leaveFor({"HorseRaceGame", emptyHolder, &UserData::isHorceRace});
}

// Takes the departure by value, because the coroutine still needs it after its caller's temporary
// is gone.
Routine CorvaneSlots::leaveFor(Departure departure)
{
    if (spinning || userData->inBonusGame) {
        co_return;  // dropped, and its turn is used up
    }
    // Runs alongside the wait below, so the scene changes 4 seconds after the start and not 4
    // seconds after the intro.
    startRoutine(ExternalBonusFade());
    co_await seconds(kDepartureSeconds);

    // Empties the holder before the flag is raised, so that coming back without a prize pays 0 and
    // not the winnings of an earlier visit.
    departure.emptyHolder();
    SaveData();
    (*userData).*departure.returnFlag = true;
    HideUserData();
    loadScene(departure.scene);
}

Routine CorvaneSlots::ExternalBonusFade()
{
    userData->inExternalBonusGame = true;
    Routine intro = playBonusIntro();
    co_await intro;
}

// Shared by the chest pick and the bonuses with their own scenes. The flag goes up before the
// first wait, so a departure that starts meanwhile sees it and is dropped.
Routine CorvaneSlots::playBonusIntro()
{
    userData->inBonusGame = true;
    ownSound().stop();
    playOnce(Sound::BonusIntro, specialAudio);
    bonusInfo.bonusText->require<Animator>().play("ShowBonusWord");
    co_await seconds(kIntroSeconds);

    tempBonusState = 0;
    playOnce(Sound::BonusStart, specialAudio);
}

void CorvaneSlots::creditBonusScenes()
{
    // Lowers the flag as it reads it, so each visit is paid once. Where no flag is up, nothing
    // happens.
    const auto credit = [this](bool& returned, float coins) {
        if (std::exchange(returned, false)) {
            AddCoins(coins, true);
            EndExternalBonusGame();
        }
    };
    credit(userData->isWheelScene, WheelScore::coins);
    credit(userData->isMemoryScene, MemoryScore::coins);
    credit(userData->isHorceRace, BetScore::coins);
}

void CorvaneSlots::EndExternalBonusGame()
{
    ShowUserData();
    displayWinningEffects = true;
    userData->inBonusGame = false;
    userData->inExternalBonusGame = false;
}

void CorvaneSlots::advertiseAfterBonus()
{
    // The sum is made in double and then saturated, so a counter at the largest int stays there
    // and does not overflow.
    userData->interstitialBonusCounter = saturateToInt(userData->interstitialBonusCounter + 1.0);
    // A counter of 0 brings an ad at once, while a negative one puts it off: from -2 the third
    // call shows it.
    if (userData->interstitialBonusCounter > 0) {
        userData->interstitialBonusCounter = 0;
        InterstitialAds();
    }
}

void CorvaneSlots::SaveData()
{
    userData->dataSaved = true;
}

void CorvaneSlots::findDisplays()
{
    for (const Display& display : kDisplays) {
        // Looks up only displays that are not yet known and leaves the others as they are.
        // ShowUserData relies on what is stored here.
        if (Ref<Object>& known = (*userData).*display.object; !known) {
            known = world().find(display.name);
        }
    }
}

void CorvaneSlots::HideUserData()
{
    for (const Display& display : kDisplays) {
        if (Object* shown = world().find(display.name)) {
            shown->setActive(false);
        }
    }
}

void CorvaneSlots::ShowUserData()
{
    for (const Display& display : kDisplays) {
        if (const Ref<Object>& known = (*userData).*display.object) {
            known->setActive(true);
        }
    }
}

Routine CorvaneSlots::ShowCollectBonus()
{
    const ButtonInfo& button = buttonInfo.at(kCollectButton);
    button.sprite->setActive(true);
    // Swaps the two pictures until freeBonusActive is cleared. CollectBonus clears it, and the
    // loop then ends at its next wake.
    while (userData->freeBonusActive) {
        button.show(collectBonusButtonLight ? collectBonusButtonUpLight : button.buttonUp);
        collectBonusButtonLight = !collectBonusButtonLight;
        co_await seconds(kBlinkSeconds);
    }
}

void CorvaneSlots::CollectBonus()
{
    if (!isIdle()) {
        return;
    }
    userData->setLastFreeBonus();
    // Must come before CallBonus, which may turn this number into chest picks.
    tempBonusState = kBonusDue;
    userData->freeBonusActive = false;
    CallBonus();
    buttonInfo.at(kCollectButton).sprite->setActive(false);
}

void CorvaneSlots::BonusSpinWin()
{
    tempBonusState = kBonusDue;
    CallBonus();
    BonusSpinPanel->setActive(false);
    userData->bonusSpinDue = false;
    userData->counterBonus = 0;
    LightenButtons();
}
