#pragma once

#include "bonus/cards/card_def.h"

/// A recipe of cards, and a pile that is filled from it.
class CardDeck : public engine::Component {
public:
    struct DeckItem {
        int Count = 1;
        SharedCardDef Card;
    };

    std::vector<DeckItem> m_itemList;

    /// Writes the recipe, in a deck that knows its own. The pile stays as it is.
    virtual void Initialize() {}
    /// Makes the pile the whole recipe, with its last card on top.
    void Reset();
    void Shuffle();
    /// Takes the top card; null if the pile is empty.
    SharedCardDef Pop();
    bool isEmpty() const { return m_cards.empty(); }

private:
    std::vector<SharedCardDef> m_cards;  // from the bottom up
};

/// The pack of 52.
class DeckStandard final : public CardDeck {
public:
    engine::Ref<CardAtlas> Atlas;
    engine::Ref<CardStock> Stock;

    void Initialize() override;
};
