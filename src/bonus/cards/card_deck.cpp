/*
 * Fills a pile from a recipe and deals from its end. Initialize has to write the recipe before
 * Reset can fill the pile, and Shuffle mixes only what the pile holds at that moment.
 */
#include "bonus/cards/card_deck.h"

#include <algorithm>

using namespace engine;

void CardDeck::Reset()
{
    m_cards.clear();
    for (const DeckItem& item : m_itemList) {
        // A negative count adds nothing. Repeated cards share one definition.
        m_cards.insert(m_cards.end(), std::max(item.Count, 0), item.Card);
    }
}

void CardDeck::Shuffle()
{
    for (SharedCardDef& card : m_cards) {
        card.swap(m_cards[rng().integer(0, static_cast<int>(m_cards.size()))]);
    }
}

SharedCardDef CardDeck::Pop()
{
    if (m_cards.empty()) {
        return nullptr;
    }
    SharedCardDef top = std::move(m_cards.back());
    m_cards.pop_back();
    return top;
}

void DeckStandard::Initialize()
{
    logInfo("Atlas = " + Atlas->object().name);
    // Lets a second call replace the recipe instead of doubling it.
    m_itemList.clear();
    for (const std::string suit : {"Heart", "Spade", "Diamond", "Club"}) {
        const auto add = [&](const std::string& index, int pips) -> CardDef& {
            const auto card = std::make_shared<CardDef>(Atlas, Stock, index, suit, pips);
            m_itemList.push_back({.Card = card});
            // The list sees the card as const, so this reference is how the court cards get their
            // picture below.
            return *card;
        };
        add("A", 1);
        for (int pips = 2; pips <= 10; ++pips) {
            add(toText(pips), pips);
        }
        for (const std::string court : {"Jack", "Queen", "King"}) {
            // The jack of hearts gets the index "J", no pips and the picture "H-Jack".
            add(court.substr(0, 1), 0).Image = suit.substr(0, 1) + "-" + court;
        }
    }
}
