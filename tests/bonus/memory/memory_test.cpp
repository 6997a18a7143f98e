/*
 * Plays the memory game, in which the first picture to have three open cards ends the round and
 * sets the prize. Some tests use the board that the scene deals, through cards(). Others call
 * deal, which clears that board and lets a second Shuffle lay out as many pictures as the test
 * wants. Prizes are checked on the screen, in the log, in MemoryScore and in the profile. The last
 * test needs no board and covers the message of MemoryControl.
 */
#include "bonus/memory/memory_control.h"
#include "bonus/memory/shuffle.h"
#include "profile/hand_off.h"
#include "support/machine.h"

#include <algorithm>
#include <set>

namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Color kGreyed{0.5F, 0.5F, 0.5F, 0.5F};

bool isFaceUp(const MemoryCard& card)
{
    // A closed card has its own y axis pointing up, so it counts as face up once that axis points
    // below the horizontal.
    return (card.object().rotation() * Vec3{0, 1, 0}).y < 0;
}

struct MemoryGame : testing::Test {
    static std::vector<Ref<MemoryCard>>& cards() { return test::the<Shuffle>().allMemoryCard; }

    void tap(const MemoryCard& card)
    {
        // The camera measures y from the bottom of the screen and a tap from the top.
        const Vec3 at = Camera::main()->worldToScreen(card.object().position());
        game->tap({at.x, screenSize().y - at.y});
    }

    /// Opens a closed card of that picture.
    MemoryCard& open(int picture)
    {
        // A closed card of the picture must be left, because the result of the search is used
        // unchecked.
        MemoryCard& card = **std::ranges::find_if(
            cards(), [&](const Ref<MemoryCard>& one) { return one->cardnumber == picture && !one->selected; });
        tap(card);
        return card;
    }

    /// Opens the scene, and deals again with that many pictures, worth 100 coins, 200 and so on.
    void deal(int pictures)
    {
        game.start("memorygame_trio");
        // The list is emptied before the cards are destroyed, so it is never left holding dead
        // ones.
        for (const Ref<MemoryCard>& card : std::exchange(cards(), {})) {
            card->object().parent()->destroyNow();
        }
        // Looked up before the second Shuffle exists, while the search by type has just one to
        // find.
        const Shuffle& original = test::the<Shuffle>();
        deck = world().create("Deck").add<Shuffle>();
        deck->memorycard = original.memorycard;
        for (int picture = 0; picture < pictures; ++picture) {
            deck->cards.push_back(original.cards.front());
            deck->value.push_back(100 * (picture + 1));
        }
        game->frame();
    }

    test::TestGame game;
    // Null until deal has run. After that, tests read the cards from here and not through cards().
    Ref<Shuffle> deck;
};

TEST_F(MemoryGame, ThePrizeShownIsThePrizeCredited)
{
    std::set<int> prizes;
    for (int seed = 1; seed <= 16; ++seed) {
        test::enterBonus(game, test::BonusKind::Memory, seed);
        const float before = game.profile().coins;
        while (game.offers("Card")) {
            ASSERT_FALSE(game.offers("Leave"));
            game.press("Card");
        }
        const int prize = (*std::ranges::find(cards(), true, &MemoryCard::winner))->cardValue;
        prizes.insert(prize);
        game->wait(0.5);
        EXPECT_THAT(game->texts(), testing::Contains(" You win " + toText(prize) + " coins"));

        game.press("Leave");  // while the reveal still runs
        ASSERT_TRUE(game.waitForScene("Plumtide", 1));
        game->wait(1);
        EXPECT_EQ(game.profile().coins, before + static_cast<float>(prize));
    }
    EXPECT_THAT(prizes, ElementsAre(1000, 2000, 3000, 5000));
}

TEST_F(MemoryGame, DealsThreeOfEachPictureOnTheGrid)
{
    deal(3);
    std::vector<int> numbers;
    for (const Ref<MemoryCard>& card : deck->allMemoryCard) {
        // The count so far is the index of the card: number 4 lies in column 4 % 3 = 1 and row 4 /
        // 3 = 1.
        const Vec3 place{std::array{-1.18F, -0.01F, 1.16F}.at(numbers.size() % 3), 0,
                         std::array{-1.53F, -0.36F, 0.81F}.at(numbers.size() / 3)};
        EXPECT_LT(glm::distance(card->object().position(), place), 0.001F) << numbers.size();
        EXPECT_FALSE(isFaceUp(*card));
        numbers.push_back(card->cardnumber);
    }
    EXPECT_THAT(numbers, testing::UnorderedElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2));
    EXPECT_FALSE(std::ranges::is_sorted(numbers));
}

TEST_F(MemoryGame, TheThirdCardOfAPictureEndsItAndTheRestAreRevealedGreyed)
{
    game.start("memorygame_trio");
    const auto earlierLines = static_cast<std::ptrdiff_t>(game.log.lines().size());
    const MemoryCard& first = open(1);
    game->wait(1);
    // Neither a card that is already open nor a tap beside the cards may count as a try.
    tap(first);
    game->tap({5, 400});
    for (const int picture : {3, 1, 3, 1}) {
        open(picture);
    }
    EXPECT_FALSE(open(3).selected) << "the game is over";

    const std::string count = "Broj karata koje se poklapaju: ";
    // Each line counts the open cards of the picture just opened, so the order 1, 3, 1, 3, 1 gives
    // 1, 1, 2, 2, 3.
    EXPECT_THAT(std::vector(game.log.lines().begin() + earlierLines, game.log.lines().end()),
                ElementsAre(count + "1", count + "1", count + "2", count + "2", count + "3",
                            "Game has ended, number of tries: 5", "dobili ste: 2000"));

    const auto faceUp = [] { return std::ranges::count_if(cards(), [](auto card) { return isFaceUp(*card); }); };
    game->wait(0.9);
    EXPECT_EQ(cards().front()->face().color, kWhite);
    game->wait(0.1);
    // Five cards were opened by hand, and each further wait turns one more until all twelve lie
    // open.
    for (int shown = 5; shown <= 12; ++shown) {
        EXPECT_EQ(faceUp(), shown);
        game->wait(0.31);
    }
    for (const Ref<MemoryCard>& card : cards()) {
        EXPECT_EQ(card->face().color, card->cardnumber == 1 ? kWhite : kGreyed);
    }
}

TEST_F(MemoryGame, MoreThanTwentyCardsCanBeOpened)
{
    deal(12);
    game->frame();
    std::vector<Ref<MemoryCard>> sorted = deck->allMemoryCard;
    std::ranges::sort(sorted, {}, &MemoryCard::cardnumber);
    // Two of each of the 12 pictures makes 24 open cards without a winner. The 25th, the last in
    // the sorted list, completes the picture worth 1200.
    for (std::size_t index = 0; index < sorted.size(); index += 3) {
        sorted[index]->Show();
        sorted[index + 1]->Show();
    }
    EXPECT_EQ(MemoryScore::coins, 0);
    sorted.back()->Show();
    EXPECT_EQ(MemoryScore::coins, 1200);
}

class Board final : public Component {
public:
    Ref<gui::Control> heardFrom;

private:
    void hear(Ref<gui::Control> control) { heardFrom = control; }

    const MessageTable& messages() const override
    {
        static const MessageTable table{{"OnAllCardsOpen", &Board::hear}};
        return table;
    }
};

TEST_F(MemoryGame, AMemoryControlAnnouncesItselfToTheObjectsAboveIt)
{
    game.start();
    auto& board = world().create("Board").add<Board>();
    auto& control = board.object().addChild("Cards").add<MemoryControl>();
    // The argument is not what the board hears: the control passes itself on.
    control.OnAllCardsOpen(world().create("Other").add<gui::Control>());
    EXPECT_EQ(board.heardFrom.get(), &control);
}

}  // namespace
