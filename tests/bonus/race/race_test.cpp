/*
 * Runs the horse race both under control and left to itself. For exact results a test opens the
 * scene, presses a horse's button and then sets the speeds by hand: bringIn carries chosen lanes
 * over the line in one frame and hold keeps the field still while time passes. The other tests let
 * the horses run over many seeds and check pace, camera and prizes. BetScore is shared by all of
 * them and carries the stake into the scene and the prize out of it.
 */
#include "bonus/race/game.h"
#include "support/machine.h"

#include <set>

namespace {

using namespace engine;
using test::the;
using testing::ElementsAre;

// In the order of the lanes, so an index here also fits horses.
constexpr std::array kButtons{"ButtonHorseBlue", "ButtonHorseCyan", "ButtonHorseGreen",
                              "ButtonHorsePink", "ButtonHorseRed",  "ButtonHorseYellow"};

struct Race : testing::Test {
    void open(std::uint64_t seed = 1)
    {
        game.start("HorseRaceGame", seed);
        findHorses();
    }

    void findHorses()
    {
        // The horses belong to the loaded scene, so this list has to be filled again after each
        // load.
        horses.clear();
        for (const Game::HorseInfo& entry : the<Game>().HorsesInfo) {
            horses.push_back(entry.HorseScripts);
        }
    }

    /// Keeps every horse where it is.
    void hold(double seconds)
    {
        for (int frame = 0; frame < seconds * drive::Driver::kFramesPerSecond; ++frame) {
            for (const Ref<Horse>& horse : horses) {
                // Set anew before every frame, because a horse changes its speed by itself.
                horse->Velocity = 0;
            }
            game->frame();
        }
    }

    /// Takes the horses of these lanes over the line in one and the same frame.
    void bringIn(std::initializer_list<int> lanes)
    {
        const float length = lineX(kFinishLineTag) - lineX(kStartLineTag);
        for (const int lane : lanes) {
            // One frame lasts 1 / kFramesPerSecond, so this speed covers 1.05 times the track in
            // it, enough to cross from anywhere behind the line.
            horses.at(lane)->Velocity = 1.05F * length * drive::Driver::kFramesPerSecond;
        }
        game->frame();
        hold(0.05);
    }

    static std::vector<std::string> board()
    {
        std::vector<std::string> lines;
        for (const Ref<Text>& line : the<Game>().FinishText) {
            lines.push_back(line->text);
        }
        return lines;
    }

    test::TestGame game;
    /// By lane.
    std::vector<Ref<Horse>> horses;
};

TEST(RaceRules, Ordinals)
{
    // std::stoi stops at the first letter, so the expected text also supplies the number. 11, 12,
    // 13 and 111 take "th" in spite of their last digit.
    for (const std::string text :
         {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "111th", "2147483647th"}) {
        EXPECT_EQ(Game::ordinal(std::stoi(text)), text);
    }
}

TEST_F(Race, ABetGameStakesTheHeldCoinsAndPaysOnlyThreePlaces)
{
    // The stake of 50 is paid ten, five and two times over, and fourth place gets nothing.
    for (const auto& [place, prize] : {std::pair{1, 500}, {2, 250}, {3, 100}, {4, 0}}) {
        game.start();
        // Set after the start and before the scene is loaded, so that the race begins as a bet
        // game.
        BetScore::isBetGame = true;
        BetScore::coins = 50;
        loadScene("HorseRaceGame");
        game->frame();
        findHorses();
        game.press(kButtons.at(place - 1));
        // Lanes that cross together are placed in the order of the list, so lane place - 1 takes
        // exactly that place.
        bringIn({0, 1, 2, 3});
        EXPECT_EQ(BetScore::coins, prize) << "place " << place;
    }
}

TEST_F(Race, HorsesThatCrossTogetherArePlacedOnceEachInTheOrderOfTheList)
{
    open();
    game.press("ButtonHorseGreen");
    EXPECT_THAT(game->controls(), testing::IsEmpty());
    bringIn({4});
    // Named backwards on purpose: lanes 1, 2 and 5 still become second, third and fourth, which
    // makes the player's lane 2 third and worth 2000.
    bringIn({5, 2, 1});
    hold(4);
    EXPECT_TRUE(game.shows("Here they come!"));
    EXPECT_FALSE(game.offers("Back"));

    // The fifth arrival starts a wait of three seconds. With the 0.05 in bringIn, 2.95 seconds
    // have passed at the first check below and 3.1 at the second.
    bringIn({3, 0});
    EXPECT_THAT(board(), ElementsAre("1st Thunder", "2nd Moonbeam", "<color=lime>3rd Clover</color>", "4th Pippin",
                                     "5th Bluebell", "6th Blossom", "2000"));
    hold(2.9);
    EXPECT_FALSE(game.offers("Back"));
    hold(0.15);
    EXPECT_TRUE(game.offers("Back"));
    EXPECT_TRUE(game.shows("You win!"));
    EXPECT_FALSE(game.shows("Here they come!"));
}

TEST_F(Race, TheResultsWaitForThePlayersHorse)
{
    open();
    game.press("ButtonHorseBlue");
    bringIn({1, 2, 3, 4, 5});
    // Far longer than the three seconds, so only the player's own horse can be holding the results
    // back.
    hold(20);
    EXPECT_FALSE(game.offers("Back"));
    EXPECT_TRUE(the<Game>().HorsesNoiseAudio->isPlaying());

    bringIn({0});
    EXPECT_TRUE(game.offers("Back"));
    EXPECT_EQ(BetScore::coins, 1000);
    EXPECT_FALSE(the<Game>().HorsesNoiseAudio->isPlaying());
}

TEST_F(Race, TheResultsShowAFifthPlaceWithoutWaitingForTheLastHorse)
{
    open();
    game.press("ButtonHorseRed");
    // Lane 4 is the player's and comes fifth, while lane 5 stays on the track.
    bringIn({0, 1, 2, 3, 4});
    hold(3.1);
    EXPECT_TRUE(game.offers("Back"));
    EXPECT_TRUE(game.shows("5th Thunder"));
    EXPECT_EQ(board().back(), "1000");
}

TEST_F(Race, AHorseVariesItsPaceWithinBoundsAndGallopsToMatch)
{
    open();
    game.press("ButtonHorseBlue");
    // A set is sorted, so its two ends are the slowest and the fastest speed seen.
    std::set<float> speeds;
    for (int frame = 0; frame < 12 * drive::Driver::kFramesPerSecond; ++frame) {
        game->frame();
        for (const Ref<Horse>& horse : horses) {
            speeds.insert(horse->Velocity);
            ASSERT_EQ(horse->object().require<Animator>().speed, horse->Velocity / 2);
        }
    }
    EXPECT_GE(*speeds.begin(), 1.75);
    EXPECT_LE(*speeds.rbegin(), 4);
    EXPECT_GT(*speeds.rbegin() - *speeds.begin(), 1);
}

TEST_F(Race, TheMiniMapShowsEachHorsesProgressOnceTheRaceIsOn)
{
    const auto boxes = [this] {
        const DrawList& frame = game->engine().draw();
        std::vector<Vec2> corners;
        for (const DrawCommand& command : frame.commands()) {
            const auto* run = std::get_if<TriangleRun>(&command.run);
            // The draw list has no names, so a box is known by its background texture. Other kinds
            // of run give null here.
            if (run != nullptr && run->texture == the<Game>().MinimapItem.background.texture) {
                corners.push_back(frame.verticesOf(*run).front().onScreen());
            }
        }
        return corners;
    };

    open();
    EXPECT_THAT(boxes(), testing::IsEmpty());
    game.press("ButtonHorseBlue");
    bringIn({3});
    const std::vector<Vec2> corners = boxes();
    ASSERT_EQ(corners.size(), 6);
    // The boxes are drawn in the order of the standings: the winner from lane 3 comes first, at
    // the far end of its row.
    EXPECT_LT(glm::distance(corners.front(), Vec2{468, 6}), 1) << "the winner moves to the top row";
    EXPECT_LT(glm::distance(corners.back(), Vec2{5, 54.3}), 1.5);
}

TEST_F(Race, TheCameraKeepsItsHorseAndStopsOnTheLineHoweverUnevenTheFrames)
{
    constexpr std::array kFrameTimes{1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 144, 1.0 / 30, 0.001, 0.1};

    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        open(seed);
        const Object& camera = Camera::main()->object();
        const float waitingX = camera.position().x;
        const float finish = lineX(kFinishLineTag);
        game.press(kButtons.at(seed % 6));
        const Object& horse = horses.at(seed % 6)->object();

        // A generator of its own picks the frame times, so the choice repeats with the seed and
        // takes no draws from the race.
        Random pace{static_cast<std::uint64_t>(seed)};
        float worst = 0;
        while (timeSinceStart() < 40) {
            game->engine().step(kFrameTimes.at(pace.integer(0, kFrameTimes.size())));
            // The camera should be where the horse is, but never left of its waiting place nor
            // past the line. The largest miss over the whole run is kept.
            worst = std::max(worst, std::abs(camera.position().x - std::clamp(horse.position().x, waitingX, finish)));
        }
        EXPECT_LT(worst, 0.5);
        EXPECT_EQ(camera.position().x, finish);
        for (const Ref<Horse>& runner : horses) {
            const Bounds box = runner->object().require<SpriteRenderer>().bounds();
            EXPECT_FALSE(runner->enabled);
            // Even the left edge of a horse has to be beyond the right edge of the screen before
            // it stops.
            EXPECT_GT(Camera::main()->worldToScreen(box.centre - box.size / 2.0F).x, screenSize().x);
        }
    }
}

TEST_F(Race, EveryRaceEndsAndTheMachineCreditsThePrizeThatItShowed)
{
    constexpr std::array kPrizes{10000, 5000, 2000, 1000, 1000, 1000};

    std::set<int> placesSeen;
    for (int seed = 0; seed < 30; ++seed) {
        SCOPED_TRACE(seed);
        test::enterBonus(game, test::BonusKind::Race, seed);
        ASSERT_EQ(game->scene(), "HorseRaceGame");
        findHorses();
        const float before = game.profile().coins;
        game.press(kButtons.at(seed % 6));
        ASSERT_TRUE(game->waitUntil([this] { return game.offers("Back"); }, 30));

        const Horse& mine = *horses.at(seed % 6);
        // Places count from 1, so first place reads entry 0.
        const int prize = kPrizes.at(mine.Place - 1);
        placesSeen.insert(mine.Place);
        EXPECT_TRUE(game.shows(Game::ordinal(mine.Place) + " " + mine.Name));
        EXPECT_EQ(board().back(), toText(prize));

        game.press("Back");
        ASSERT_TRUE(game.waitForScene("Plumtide", 1));
        game->wait(1);
        EXPECT_EQ(game.profile().coins, before + prize);
    }
    // Thirty seeds have to produce all six places, or some prizes would go unchecked.
    EXPECT_EQ(placesSeen.size(), kPrizes.size());
}

}  // namespace
