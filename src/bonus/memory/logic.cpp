/*
 * Keeps a list of opened cards and ends the game when three share a number. MemoryCard::Show feeds
 * it through CheckCards; GameEnd then stops the clicks, starts the reveal and hands over the
 * prize.
 */
#include "bonus/memory/logic.h"

#include "bonus/memory/click_controller.h"
#include "bonus/memory/shuffle.h"

#include <algorithm>

using namespace engine;

void Logic::CheckCards(MemoryCard& mc)
{
    cards.emplace_back(mc);
    const int numMatchedCards = CountCards(mc);
    logInfo("Broj karata koje se poklapaju: " + toText(numMatchedCards));
    if (numMatchedCards == Shuffle::kCardsPerPicture) {
        // Winners must be marked before GameEnd, since the reveal greys cards by that flag.
        SetWinners(mc);
        winScore = mc.cardValue;
        GameEnd();
    }
}

int Logic::CountCards(const MemoryCard& mc) const
{
    return static_cast<int>(std::ranges::count(cards, mc.cardnumber, &MemoryCard::cardnumber));
}

void Logic::SetWinners(const MemoryCard& mc)
{
    for (const Ref<MemoryCard>& card : cards) {
        card->winner = card->cardnumber == mc.cardnumber;
    }
}

void Logic::GameEnd()
{
    object().require<ClickController>().enabled = false;
    object().send("ShowAllMemoryCard");
    logInfo("Game has ended, number of tries: " + std::to_string(cards.size()));
    // Stored before the broadcast, because MemoryScoreInfo reads the coins on GameFinished.
    memoryScore.setCoins(static_cast<float>(winScore));
    logInfo("dobili ste: " + toText(winScore));
    if (Object* root = world().find("UI Root")) {
        root->broadcast("GameFinished");
    }
}
