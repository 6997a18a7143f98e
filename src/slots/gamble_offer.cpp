// The button that leads to the card gamble after a win, and to the leaderboard otherwise.
#include "profile/hand_off.h"
#include "slots/corvane_slots.h"

using namespace engine;

void CorvaneSlots::offerGamble()
{
    userData->winDoubleBet = true;
    ButtonInfo& button = buttonInfo.at(kGambleButton);
    tempButtonUp = button.buttonUp;
    tempButtonDown = std::exchange(button.buttonDown, winBetButtonDown);
    startRoutine(BlinkWinBet());
}

Routine CorvaneSlots::BlinkWinBet()
{
    while (userData->winDoubleBet) {
        ButtonInfo& button = buttonInfo.at(kGambleButton);
        button.buttonUp = winBetButtonLight ? winBetButtonUpLight : winBetButtonUp;
        button.show(button.buttonUp);
        winBetButtonLight = !winBetButtonLight;
        co_await seconds(kBlinkSeconds);
    }
}

void CorvaneSlots::setDefaultButtonLeaderBoard()
{
    ButtonInfo& button = buttonInfo.at(kGambleButton);
    button.buttonUp = tempButtonUp;
    button.buttonDown = tempButtonDown;
    button.show(button.buttonUp);
    userData->winDoubleBet = false;
}

void CorvaneSlots::PayTable()
{
    if (!isIdle()) {
        return;
    }
    Score::coins = userData->coins;
    BetScore::coins = totalPayout;
    SaveData();
    if (!userData->winDoubleBet) {
        loadScene("LeaderBoardSampleScene");
        return;
    }
    // The win is taken back; the return credits whatever has become of it.
    userData->winDoubleBet = false;
    userData->isDoubleWinScene = true;
    userData->AddCoins(-totalPayout, false, betIndex());
    loadScene("Blackjack");
}
