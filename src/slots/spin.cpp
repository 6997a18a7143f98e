// One spin, from the press to the credit, and the free spins.
#include "slots/corvane_slots.h"

using namespace engine;

namespace {

constexpr float kOutOfMoneyCoins = 10;
// The stake is taken after this wait, not at the press.
constexpr float kWindUpSeconds = 0.4F;
/// A win above this many per-line bets is a big one.
constexpr float kBigWinBets = 39;
constexpr float kFirstFreeSpinSeconds = 2;
constexpr float kNextFreeSpinSeconds = 3;

}  // namespace

// Works in two halves around a wait: the first refuses the press or clears what the last spin
// showed, the second takes the stake and starts the reels. EngageScatters passes 0 for a free
// spin, which leaves the coins as they are.
Routine CorvaneSlots::Spin(float Deduction)
{
    // Every press counts towards the offers, also one that is refused below.
    ++userData->counterBonus;
    // This step refuses nothing; the check further down does. A player with 9 coins is flagged
    // here, yet may still stake 5.
    if (userData->coins < kOutOfMoneyCoins) {
        isOutOfMoney = true;
    }
    if (userData->winDoubleBet) {
        setDefaultButtonLeaderBoard();
    }
    if (countTowardsDoublePayout()) {
        co_return;
    }
    slowSpeed = false;
    if (!isIdle() || Deduction > userData->coins) {
        co_return;
    }

    effectsTimer = 0;
    totalPayout = 0;
    displayWinningEffects = false;
    coinShower->emitting = false;
    DarkenButtons();
    bigWin->setActive(false);
    UpdateText();
    playSpinSound();
    // Set before the wait, so that EngageScatters holds its countdown during the wind-up too.
    spinning = true;
    co_await seconds(kWindUpSeconds);

    // The stake reaches the store only with the next credit or save.
    userData->coins -= Deduction;
    // runWinEffects lets the coins rain while the two differ, so lowering one alone would look
    // like a win.
    userData->fluxCoins = userData->coins;
    userData->AddExperience(stake());
    GenerateNewReels();
    CalculatePayout();
    startReels();
}

void CorvaneSlots::playSpinSound()
{
    if (spinsAudio.empty() || audioInfo.empty()) {
        return;
    }
    audioInfo.front().audioClip = spinsAudio[spinsAudioCounter];
    // With 3 clips the counter goes 0, 1, 2, 0. With none the remainder would divide by zero,
    // hence the check above.
    spinsAudioCounter = (spinsAudioCounter + 1) % spinsAudio.size();
    playOnceAtItsVolume(Sound::Spin, ownSound());
}

void CorvaneSlots::StopReel(int key)
{
    reelInfo.at(key).spinning = false;
    playOnce(Sound::ReelStop, reelInfo[key].reel->require<SoundSource>());
    soundBonusSymbols(key);
    // The reel with the highest index ends the spin whatever the others are doing, so it has to
    // stop last.
    if (key == numOfReels - 1) {
        endSpin();
    }
}

void CorvaneSlots::soundBonusSymbols(int reel)
{
    for (int line = 0; line < lineCount; ++line) {
        // On a later reel it is only worth a sound if enough have come up before it.
        if (SymbolSet{bonusIconID}.contains(positionsOf(line)[reel]) && tempBonusCounter >= reel) {
            if (bonusSymbolAudio) {
                bonusSymbolAudio->play();
            }
            ++tempBonusCounter;
        }
    }
}

void CorvaneSlots::endSpin()
{
    spinning = false;
    curSpinSpeed = 0;
    ownSound().stop();
    tempBonusCounter = 0;

    float total = 0;
    for (const LineInfo& line : linesInfo.lineInfo) {
        if (line.winningValue == 0 && userData->counterBonus >= userData->nextBonus) {
            userData->bonusSpinDue = true;
        }
        if (line.winner) {
            markWinningSlots(line);
        }
        total += line.winningValue;
    }

    if (tempBonusState > 0) {
        CallBonus();
    }
    if (total / GetTotalBet() > kBigWinBets) {
        displayWinningEffects = true;
    }
    if (total > 0) {
        AddCoins(total, true);
        offerGamble();
    } else {
        userData->winDoubleBet = false;
    }
    if (tempScatter > 0) {
        grantFreeSpins();
    }

    // Free spins granted just above are already counted here, so the buttons stay dark, as Spin
    // left them, until those are used up.
    if (userData->scattersLeft == 0) {
        userData->bonusSpinDue ? DarkenButtons() : LightenButtons();
    }
    if (displayWinningEffects) {
        startRoutine(ShowBigWin(total));
    }
    // Has to follow markWinningSlots, because CheckForAnimatedIcons gives up at once on a slot
    // whose canAnimate is not set.
    for (int reel = 0; reel < numOfReels; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            startRoutine(CheckForAnimatedIcons(reel, reelInfo[reel].slotOfRow(row)));
        }
    }
    UpdateText();
}

void CorvaneSlots::markWinningSlots(const LineInfo& line)
{
    for (int mark = 0; mark < numOfReels; ++mark) {
        // Marks count from the side where a line starts to pay: with 3 reels and payment from the
        // right, mark 0 is reel 2.
        ReelInfo& reel = reelInfo[payoutOrder == PayoutOrder::fromLeft ? mark : numOfReels - 1 - mark];
        if (const int row = line.winningIconIDs[mark]; row != LineInfo::kNoMark) {
            reel.slotOrder.at(reel.slotOfRow(row)).canAnimate = true;
        }
    }
}

void CorvaneSlots::grantFreeSpins()
{
    scatterTimer = kFirstFreeSpinSeconds;
    // Added to what is left, so a win during free spins extends them. The exchange empties
    // tempScatter, or the next endSpin would grant the same spins again.
    userData->scattersLeft += std::exchange(tempScatter, 0);
    if (tempBonusState == 0 && specialAudio) {
        specialAudio->stop();
        playOnceAtItsVolume(Sound::FreeSpins, specialAudio);
    }
}

void CorvaneSlots::runFreeSpins()
{
    scatterCountObject->text = toText(userData->scattersLeft);
    if (!userData->inBonusGame && tempBonusState == 0) {
        EngageScatters();
    }
}

void CorvaneSlots::EngageScatters()
{
    scatterObject->setActive(true);
    if (spinning) {
        scatterTimer = kNextFreeSpinSeconds;
        return;
    }
    if (!userData->inBonusGame) {
        scatterTimer -= frameTime();
    }
    if (scatterTimer < 0) {
        startRoutine(Spin(0));
        scatterTimer = kNextFreeSpinSeconds;
        // Counted at the start of the spin: the last one takes this from 1 to 0, so its endSpin
        // finds none left and can light the buttons.
        --userData->scattersLeft;
        scatterObject->setActive(userData->scattersLeft > 0);
    }
}
