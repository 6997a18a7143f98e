#pragma once

#include "bonus/memory/memory_card.h"
#include "profile/hand_off.h"

/// The rules of the memory game: opened cards stay open, and the first picture to show three times is the prize.
/// It sits on the main camera's object, with Shuffle and ClickController.
class Logic final : public engine::Component {
public:
    /// Takes note of a card that has just been opened, and ends the game if it completes its picture.
    void CheckCards(MemoryCard& mc);

private:
    int CountCards(const MemoryCard& mc) const;
    void SetWinners(const MemoryCard& mc);
    void GameEnd();

    /// The opened cards, one for each try.
    std::vector<engine::Ref<MemoryCard>> cards;
    int winScore = 0;
    MemoryScore memoryScore;
};
