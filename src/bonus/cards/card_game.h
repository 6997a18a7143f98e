#pragma once

#include "bonus/cards/card.h"
#include "bonus/cards/card_deck.h"
#include "profile/hand_off.h"

/// The gamble of a fresh win. Each guess deals a card: the right colour doubles the amount, the right suit
/// quadruples it, and a wrong guess loses it. The amount comes and goes through BetScore.
///
/// Its object has a sound source with the music, and these children:
///
///     MessagePlayerWins   a text that the amount is appended to, and the sound of a right guess
///     MessageDealerWins   the sound of a wrong guess
///     MessageTie
///     DefOkvir            the sprite that frames every card
///     Deck-Plane          where cards start their flight; they take its scale
class CardGame final : public engine::Component {
public:
    static constexpr float FlyTime = 0.5F;
    /// Where the first card lands, in the world. The row grows to the right.
    static constexpr engine::Vec3 kFirstPlace{-2, 2, 0};

    /// Dealt cards become children of its object.
    engine::Ref<CardDeck> Deck;

    /// "collect"; a colour, "red" or "black"; or a suit, "pik", "herc", "karon" or "tref". Once a guess has been
    /// lost, everything is "collect".
    void OnButton(std::string_view msg);
    /// False once every card has been guessed right, and all that is left is to collect.
    bool answersGuesses() const;

    /// "red" or "black".
    static std::string_view GetCardColor(const Card& card);

private:
    enum class GameState { Invalid, Started };

    void onFirstFrame() override;

    void CheckColor();
    void CheckSymbol();
    void settle(bool guessedRight, float factor);
    void OnHitMe();
    void HitDealer();
    void Clear();
    /// Shows the message of "Player", "Dealer" or "Nobody", and hides the others.
    void ShowMessage(std::string_view msg);
    void UpdateText();
    engine::Vec3 GetDeckPosition() const { return deckPlane->position(); }
    engine::Vec3 GetDeckScale() const { return deckPlane->localScale; }
    engine::Routine OnStop();
    void Back();

    engine::Ref<engine::Object> PlayerWins;
    engine::Ref<engine::Object> DealerWins;
    engine::Ref<engine::Object> NobodyWins;
    engine::Ref<engine::Object> DefOkvir;
    engine::Ref<engine::Object> deckPlane;

    GameState m_state = GameState::Invalid;
    /// The cards on the table, as they were dealt.
    std::vector<engine::Ref<Card>> m_dealer;
    engine::Ref<Card> lastCard;
    std::string selectedColor;
    std::string selectedSymbol;
    bool lose = false;
    BetScore betScore;
    float coins = 0;
    std::string winsText;
};
