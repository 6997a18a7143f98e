/*
 * Runs the gamble from the amount handed over by BetScore to the amount handed back. A button's
 * message becomes a guess, the guess deals a card, and settle compares the two and changes the
 * amount. The pile is filled and shuffled at the first guess and then only shrinks. Leaving goes
 * through Back, either by a button or some seconds after a loss.
 */
#include "bonus/cards/card_game.h"

#include <map>

using namespace engine;

namespace {

constexpr float kColorPays = 2;
constexpr float kSuitPays = 4;
constexpr float kLossSeconds = 2;

/// From one card of the row to the next. Its x is in the cards' own units.
constexpr Vec3 kRowStep{0.5F, 0, -0.01F};
/// Over its own card, and under the next.
constexpr Vec3 kFramePlace{0, 0, -0.005F};

const std::map<std::string_view, std::string_view> kSuitOfMessage{
    {"pik", "Spade"}, {"herc", "Heart"}, {"karon", "Diamond"}, {"tref", "Club"}};

}  // namespace

void CardGame::onFirstFrame()
{
    Deck->Initialize();
    PlayerWins = object().child("MessagePlayerWins");
    DealerWins = object().child("MessageDealerWins");
    NobodyWins = object().child("MessageTie");
    DefOkvir = object().child("DefOkvir");
    deckPlane = object().child("Deck-Plane");

    coins = betScore.getCoins();
    // The label's own words are kept apart, so that UpdateText can write them anew with each
    // amount and not append to the last one.
    winsText = PlayerWins->require<Text>().text;
    ShowMessage("Player");
    UpdateText();
    object().require<SoundSource>().play();
}

void CardGame::OnButton(std::string_view msg)
{
    logInfo("OnButton = " + std::string{msg});
    // After a loss the amount is already 0, so any button just leaves early, ahead of the timed
    // return.
    if (lose || msg == "collect") {
        Back();
        return;
    }
    if (!answersGuesses()) {
        return;
    }
    if (msg == "red" || msg == "black") {
        selectedColor = msg;
        CheckColor();
    } else if (const auto suit = kSuitOfMessage.find(msg); suit != kSuitOfMessage.end()) {
        selectedSymbol = suit->second;
        CheckSymbol();
    }
}

bool CardGame::answersGuesses() const
{
    // The pile is also empty before the first guess, as nothing has filled it yet, so emptiness
    // counts only once the game has started.
    return lose || m_state != GameState::Started || !Deck->isEmpty();
}

std::string_view CardGame::GetCardColor(const Card& card)
{
    return isRedSuit(card.Definition->Symbol) ? "red" : "black";
}

void CardGame::CheckColor()
{
    // The card is dealt first, because lastCard is what the guess is judged by.
    OnHitMe();
    settle(selectedColor == GetCardColor(*lastCard), kColorPays);
}

void CardGame::CheckSymbol()
{
    OnHitMe();
    settle(selectedSymbol == lastCard->Definition->Symbol, kSuitPays);
}

void CardGame::settle(bool guessedRight, float factor)
{
    if (guessedRight) {
        // Wins compound: 100 becomes 200 after a right colour, and 800 after a right suit on top
        // of that.
        coins *= factor;
        ShowMessage("Player");
        PlayerWins->require<SoundSource>().play();
    } else {
        coins = 0;
        lose = true;
        ShowMessage("Dealer");
        object().require<SoundSource>().stop();
        DealerWins->require<SoundSource>().play();
        startRoutine(OnStop());
    }
    UpdateText();
}

void CardGame::OnHitMe()
{
    // True for the first guess only. Later guesses draw from what is left of the same pile.
    if (m_state != GameState::Started) {
        ShowMessage("");
        Clear();
        // Has to follow Clear, which refills the pile in the order of the recipe.
        Deck->Shuffle();
        m_state = GameState::Started;
    }
    HitDealer();
}

void CardGame::HitDealer()
{
    SharedCardDef definition = Deck->Pop();
    if (!definition) {
        // An empty pile leaves lastCard as it was. OnButton keeps guesses from getting this far by
        // asking answersGuesses first.
        return;
    }
    Object& dealt = Deck->object().addChild("Card");
    dealt.setPosition(GetDeckPosition());
    dealt.localScale = GetDeckScale();
    // A child of the card, so the frame flies and turns with it.
    dealt.addChild("Okvir", kFramePlace).add<SpriteRenderer>(DefOkvir->require<SpriteRenderer>().sprite);

    auto& card = dealt.add<Card>();
    card.Definition = std::move(definition);
    card.TryBuild();
    // Only x is scaled, from card units to the world. With a deck scale of 2 in x, the third card
    // lands 2 * 0.5 * 2 = 2 to the right of the first, and 0.02 nearer to the viewer, so that it
    // overlaps its neighbours.
    const Vec3 step = kRowStep * Vec3{GetDeckScale().x, 1, 1};
    card.SetFlyTarget(GetDeckPosition(), kFirstPlace + step * static_cast<float>(m_dealer.size()), FlyTime);
    // Added after its place was worked out, since the size of the row is the new card's index.
    m_dealer.emplace_back(card);
    lastCard = card;
}

void CardGame::Clear()
{
    for (const Ref<Card>& card : m_dealer) {
        card->object().destroyNow();
    }
    m_dealer.clear();
    Deck->Reset();
}

void CardGame::ShowMessage(std::string_view msg)
{
    PlayerWins->setActive(msg == "Player");
    DealerWins->setActive(msg == "Dealer");
    NobodyWins->setActive(msg == "Nobody");
}

void CardGame::UpdateText()
{
    PlayerWins->require<Text>().text = winsText + toFixed(coins, 0);
}

Routine CardGame::OnStop()
{
    co_await seconds(kLossSeconds);
    Back();
}

void CardGame::Back()
{
    // The amount is stored before the scene that takes it over is requested.
    betScore.setCoins(coins);
    loadScene("Plumtide");
}
