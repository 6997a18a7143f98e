/*
 * Makes three entries for each picture, puts them in random order and spawns a card for each in a
 * grid three wide. These steps run once, in the first frame, each calling the next. Later Logic's
 * ShowAllMemoryCard message starts the reveal, which relies on the winner and selected flags of
 * the spawned cards.
 */
#include "bonus/memory/shuffle.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr float kGap = 0.17F;  // between cards one unit wide

constexpr float kRevealDelay = 1;
constexpr float kRevealInterval = 0.3F;
constexpr Color kGreyed{0.5F, 0.5F, 0.5F, 0.5F};

// Card 4 of 9 is in column 1 and row 1. Both offsets are 1.17, which puts it at x -0.01 and z
// -0.36.
Vec3 placeOf(int index, int count)
{
    const auto offset = [](int line) { return static_cast<float>(line) + static_cast<float>(line) * kGap; };
    const int rows = (count + kColumns - 1) / kColumns;
    return {offset(index % kColumns) - 1.5F + kGap + 0.15F, 0,
            offset(index / kColumns) - static_cast<float>(rows) * 0.5F + kGap - 0.2F};
}

}  // namespace

void Shuffle::onFirstFrame()
{
    for (std::size_t picture = 0; picture < cards.size(); ++picture) {
        // `value` needs an entry for each picture, as at() throws on a missing one.
        const Card card{static_cast<int>(picture), cards[picture], value.at(picture)};
        cardslist.insert(cardslist.end(), kCardsPerPicture, card);
    }
    ShuffleCards();
}

void Shuffle::ShuffleCards()
{
    std::vector<Card> left = std::exchange(cardslist, {});
    while (!left.empty()) {
        const auto drawn = left.begin() + rng().integer(0, static_cast<int>(left.size()));
        cardslist.push_back(*drawn);
        // Removing each drawn entry means that it is dealt exactly once.
        left.erase(drawn);
    }
    SpawnCards();
}

void Shuffle::SpawnCards()
{
    const auto count = static_cast<int>(cardslist.size());
    for (int index = 0; index < count; ++index) {
        const Card& entry = cardslist[index];
        const Ref<MemoryCard> card = world().instantiate(memorycard, placeOf(index, count)).getInChildren<MemoryCard>();
        card->SetMemorycard(entry.texture, entry.number, entry.cardValue);
        allMemoryCard.push_back(card);
    }
}

Routine Shuffle::ShowAllMemoryCard()
{
    co_await seconds(kRevealDelay);
    for (const Ref<MemoryCard>& card : allMemoryCard) {
        if (!card->winner) {
            card->face().color = kGreyed;
        }
    }
    for (const Ref<MemoryCard>& card : allMemoryCard) {
        if (!card->selected) {
            card->turnFaceUp();
            // The pause follows only a flip, so cards already open do not hold up the reveal.
            co_await seconds(kRevealInterval);
        }
    }
}

const MessageTable& Shuffle::messages() const
{
    static const MessageTable table{{"ShowAllMemoryCard", &Shuffle::ShowAllMemoryCard}};
    return table;
}
