/*
 * Plays the gamble on the next card in its own scene, from the press of a guess to the coins in
 * the profile. Tests that follow a stake enter by test::enterGamble, the others start "Blackjack"
 * directly. Where the outcome counts, keepOnly first thins the deck to one suit, and that decides
 * which guesses win. The winnings are looked for after the return to "Plumtide".
 */
#include "bonus/cards/card_game.h"
#include "support/machine.h"

#include <numeric>

namespace {

using namespace engine;
using test::the;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

struct Gamble : testing::Test {
    /// Takes all the other suits out of the deck, so that the test knows which guesses are right.
    static void keepOnly(std::string_view suit)
    {
        // Works on the deck of the open scene, so it has to run after the scene is entered and
        // before the first guess.
        std::erase_if(the<CardDeck>().m_itemList,
                      [suit](const CardDeck::DeckItem& item) { return item.Card->Symbol != suit; });
    }

    static std::vector<Card*> dealt() { return world().findComponents<Card>(); }

    test::TestGame game;
};

TEST_F(Gamble, AWinComesBackToTheCoin)
{
    struct Case {
        std::string suit;
        std::vector<std::string> guesses;
        float factor;
    };
    // A right colour doubles the stake and a right suit multiplies it by four, so "tref", "black",
    // "tref" on clubs gives 4 * 2 * 4 = 32. One wrong guess loses everything, even after a right
    // one.
    const std::vector<Case> cases{
        {"Heart", {}, 1},
        {"Heart", {"red"}, 2},
        {"Spade", {"pik"}, 4},
        {"Heart", {"herc"}, 4},
        {"Diamond", {"red", "karon"}, 8},
        {"Club", {"tref", "black", "tref"}, 32},
        {"Spade", {"black", "red"}, 0},
        {"Diamond", {"herc"}, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.suit + testing::PrintToString(one.guesses));
        const float stake = test::enterGamble(game);
        ASSERT_GT(stake, 0);
        // Read after entry, when the stake is already out of the profile, so collecting without a
        // guess has to add it back once.
        const float rest = game.profile().coins;
        keepOnly(one.suit);
        for (const std::string& guess : one.guesses) {
            game.press(guess);
        }
        EXPECT_THAT(dealt(), SizeIs(one.guesses.size()));
        EXPECT_THAT(game->texts(), Contains(one.factor > 0 ? "At stake: " + toText(stake * one.factor) : "Bad luck!"));

        game.press("collect");
        ASSERT_TRUE(game.waitForScene("Plumtide", 0.1));
        game->wait(1);
        EXPECT_EQ(game.profile().coins, rest + stake * one.factor);
        EXPECT_EQ(prefs::store().getFloat("Coins"), rest + stake * one.factor);
    }
}

TEST_F(Gamble, ALossStopsTheMusicAndEndsAtTheNextPressOrAfterTwoSeconds)
{
    for (const bool presses : {true, false}) {
        test::enterGamble(game);
        const float rest = game.profile().coins;
        const auto& music = the<CardGame>().object().require<SoundSource>();
        EXPECT_TRUE(music.isPlaying());
        keepOnly("Club");
        game.press("red");
        EXPECT_FALSE(music.isPlaying());
        EXPECT_FALSE(game.shows("At stake"));

        // The timer is caught between 1.9 and 2.1 seconds, while a press has to leave within 0.2.
        if (presses) {
            game.press("black");
        } else {
            EXPECT_FALSE(game.waitForScene("Plumtide", 1.9));
        }
        ASSERT_TRUE(game.waitForScene("Plumtide", 0.2));
        game->wait(3);
        EXPECT_EQ(game.profile().coins, rest);
    }
}

TEST_F(Gamble, WithThePileEmptyOnlyCollectIsLeft)
{
    const float stake = test::enterGamble(game);
    const float rest = game.profile().coins;
    keepOnly("Heart");
    // Copied while the guess keys are still offered, because their places are tapped after the
    // pile has run out.
    const std::vector<Control> keys = game->controls();
    // A suit has 13 cards, and 13 doublings make a factor of 2^13 = 8192.
    for (int card = 0; card < 13; ++card) {
        game.press("red");
    }
    EXPECT_FALSE(game.offers("red"));
    for (const Control& key : keys) {
        if (key.name != "collect") {
            game->tap(key.centre);
        }
    }
    game.press("collect");
    ASSERT_TRUE(game.waitForScene("Plumtide", 0.1));
    game->wait(1);
    EXPECT_EQ(game.profile().coins, rest + stake * 8192);
}

TEST_F(Gamble, OtherMessagesDoNothing)
{
    game.start("Blackjack");
    for (const char* message : {"lose", "Red", ""}) {
        the<CardGame>().OnButton(message);
    }
    EXPECT_FALSE(game.waitForScene("Plumtide", 3));
    EXPECT_THAT(dealt(), IsEmpty());
    EXPECT_THAT(game.log.lines(), Contains("OnButton = Red"));
}

TEST_F(Gamble, TenCardsLieInARowOnTheScreen)
{
    game.start("Blackjack");
    keepOnly("Spade");
    for (int card = 0; card < 10; ++card) {
        game.press("black");
    }
    game->wait(CardGame::FlyTime);

    const std::vector<Card*> row = dealt();
    ASSERT_THAT(row, SizeIs(10));
    EXPECT_LT(glm::distance(row[2]->object().position(), Vec3(-1, 2, -0.02F)), 1e-5F);
    const Vec3 halfWidth{the<CardStock>().Size.x / 2, 0, 0};
    EXPECT_GT(Camera::main()->worldToScreen(row.front()->object().position() - halfWidth).x, 0);
    EXPECT_LT(Camera::main()->worldToScreen(row.back()->object().position() + halfWidth).x, screenSize().x);
}

TEST_F(Gamble, TheAtlasHasEveryShapeOfThePack)
{
    game.start("Blackjack");
    const CardAtlas& atlas = the<CardAtlas>();
    ASSERT_THAT(the<CardDeck>().m_itemList, SizeIs(52));
    for (const CardDeck::DeckItem& item : the<CardDeck>().m_itemList) {
        for (const std::string& id : {item.Card->Text, item.Card->Symbol, item.Card->Stock->Back}) {
            EXPECT_NE(atlas.FindById(id), nullptr) << id;
        }
        // Only the cards without pips have their picture in the atlas. The others name an image
        // that it lacks, and are drawn with pips instead.
        EXPECT_EQ(atlas.FindById(item.Card->Image) != nullptr, item.Card->Pattern == 0) << item.Card->Image;
    }
}

TEST_F(Gamble, TheShuffleSwapsEachPlaceWithAnyOfThePile)
{
    constexpr int kSeed = 7;
    game.start("Blackjack", kSeed);
    auto& deck = the<CardDeck>();
    std::vector<int> expected(52);
    std::iota(expected.begin(), expected.end(), 0);
    // Repeats the draws of the game's generator from the same seed, so nothing else may draw
    // between the start and Shuffle.
    Random twin{kSeed};
    for (int& place : expected) {
        // The partner comes from all 52 places at every step, not from a shrinking rest, so a
        // textbook shuffle would give another order.
        std::swap(place, expected[twin.integer(0, 52)]);
    }

    deck.Reset();
    EXPECT_EQ(deck.Pop()->Image, "C-King");
    deck.Reset();
    deck.Shuffle();
    // Pop takes from the end of the pile, hence the walk from the back. The values are indices
    // into m_itemList, whose own order Shuffle leaves alone.
    for (; !expected.empty(); expected.pop_back()) {
        ASSERT_EQ(deck.Pop(), deck.m_itemList.at(expected.back()).Card) << expected.size();
    }
    EXPECT_EQ(deck.Pop(), nullptr);
}

}  // namespace
