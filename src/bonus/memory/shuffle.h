#pragma once

#include "bonus/memory/memory_card.h"

/// Deals the memory game in its first frame: three cards of each picture, face down on the plane y = 0.
/// It sits on the main camera's object.
class Shuffle final : public engine::Component {
public:
    static constexpr int kCardsPerPicture = 3;

    engine::Template memorycard;
    /// The pictures, and at the same index the coins that each pays.
    std::vector<engine::Image> cards;
    std::vector<int> value;
    /// Row by row from the lowest z, each from the lowest x.
    std::vector<engine::Ref<MemoryCard>> allMemoryCard;

    /// Greys all but the winners, and turns up the closed cards one by one.
    engine::Routine ShowAllMemoryCard();

private:
    struct Card {
        int number = 0;
        engine::Image texture;
        int cardValue = 0;
    };

    void onFirstFrame() override;
    const engine::MessageTable& messages() const override;

    void ShuffleCards();
    void SpawnCards();

    std::vector<Card> cardslist;
};
