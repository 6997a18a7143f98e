/*
 * Shows what the combinations pay at the present bet, on the first frame and at each Show, using
 * the same payAtBet as the real wins.
 */
#include "slots/paytable.h"

#include "slots/corvane_slots.h"

using namespace engine;

void Paytable::onCreate()
{
    corvaneSlots = CorvaneSlots::findObject()->require<CorvaneSlots>();
}

void Paytable::onFirstFrame()
{
    paytableBack->setActive(true);
    win = {1000, 800, 80, 60, 40, 30, 20, 10, 5, 2};
    SetScore();
}

void Paytable::SetScore()
{
    totalBet = corvaneSlots->GetTotalBet();
    int number = 0;
    for (const int coins : win) {
        // The number rises even where a row is missing, so later rows keep their own amounts.
        if (const Object* row = world().find("Line" + toText(++number))) {
            row->require<Text>().text = toText(payAtBet(coins, totalBet));
        }
    }
}

void Paytable::Show()
{
    SetScore();
    paytableBack->setActive(true);
}

void Paytable::Hide()
{
    paytableBack->setActive(false);
}
