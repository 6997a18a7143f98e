// One player's first evening with the game, with every coin accounted for.
#include "drive/commands.h"
#include "drive/player.h"
#include "profile/hand_off.h"
#include "support/machine.h"

namespace {

using engine::toText;
using test::the;

// Plays a fixed course through the game and keeps its own account of the coins in purse_. Each
// stage books what it won or cost, and settle() then compares the account with the profile and the
// screen. A stage has to book its coins before it settles.
class Journey {
public:
    /// Gives the game's whole state after each stage.
    std::vector<std::string> play(std::uint64_t seed)
    {
        game_.start("Loading", seed);
        EXPECT_TRUE(game_.waitForScene("Plumtide", 2));
        settle("the first start");

        runOutOfCoins();
        // Bonuses that came up in earlier spins count too, so after five each scene of the
        // rotation has been played once. The check for failures ends a loop that might otherwise
        // never get there.
        while (bonusesPlayed_ < 5 && !testing::Test::HasFailure()) {
            EXPECT_TRUE(drive::startBonus(*game_));
            playBonus();
        }
        gamble();
        joinLeaderboard();
        spinUntilOffered("Watch Now!");
        accept("Watch Now!");
        EXPECT_TRUE(game_.profile().doubleWinPayout);
        for (const char* boost : {"Double Payout", "More bonus"}) {
            game_.press("Boost");
            accept(boost);
            spin();
        }

        const int level = game_.profile().level;
        // start() quits the running game and opens the same data folder, so the level, the coins
        // and the boosts have to come back from the store.
        game_.start("Loading", seed);
        EXPECT_TRUE(game_.waitForScene("Plumtide", 2));
        settle("a restart");
        EXPECT_EQ(game_.profile().level, level);
        EXPECT_TRUE(game_.profile().doubleWinPayout && game_.profile().isMoreBonus);
        spin();
        game_.stop();
        return diary_;
    }

private:
    void settle(const std::string& stage)
    {
        EXPECT_TRUE(drive::returnToMachine(*game_)) << stage;
        const UserData& profile = game_.profile();
        EXPECT_EQ(profile.coins, purse_) << stage;
        // The displayed amount trails the balance, so it gets up to 15 seconds to catch up.
        EXPECT_TRUE(game_->waitUntil([&] { return profile.fluxCoins == purse_ && game_.shows(toText(purse_)); }, 15))
            << stage;
        diary_.push_back(drive::execute(*game_, "state"));
    }

    /// One press of the spin button, and whatever bonus comes of it. An offer that it opens is left open.
    void spin()
    {
        const CorvaneSlots& machine = the<CorvaneSlots>();
        // Read before the press, so that the win is reckoned with the bet and factor this spin
        // began with.
        const int bet = static_cast<int>(machine.GetTotalBet());
        const float factor = game_.profile().doubleWinPayout ? 2 : 1;
        game_.press("Spin");
        // A refused spin costs nothing, so purse_ and win_ stay as they are.
        if (!machine.spinning) {
            return;
        }
        EXPECT_TRUE(game_->waitUntil([&] { return !machine.spinning; }, 10));
        win_ = test::referenceWin(machine.lineCount, bet) * factor;
        // Five lines at a bet of 2 with a reference win of 20 and the double payout add 20 * 2 - 5
        // * 2 = 30.
        purse_ += win_ - static_cast<float>(machine.lineCount * bet);
        EXPECT_EQ(game_.profile().coins, purse_);

        // The button is tried only if the spin has not led into a bonus by itself. The wait gives
        // the bonus time to open before playBonus() looks at the scene.
        if (game_.profile().inBonusGame || game_->press("BonusSpinWin")) {
            game_->wait(4.1);
            playBonus();
        }
    }

    void spinUntilOffered(std::string_view offer)
    {
        // The limit on spins ends the loop if the offer never comes; the caller's press then fails
        // the test.
        for (int spins = 0; spins < 400 && !game_.offers(offer) && !testing::Test::HasFailure(); ++spins) {
            spin();
        }
    }

    void accept(std::string_view offer)
    {
        game_.press(offer);
        game_->wait(0.5);
        game_.press("CloseAdvert");
        settle(std::string{offer});
    }

    /// The first bonus would make the player rich, so this begins from a nearly empty purse.
    void runOutOfCoins()
    {
        spin();
        game_.store({{"Coins", 4.0F}});
        game_.start("Plumtide");
        game_->wait(1);
        spinUntilOffered("Get Coins!");
        // purse_ still holds the balance from before the store was changed, so a spin that ran
        // with the 4 coins would be checked against the wrong sum. From here on the account is
        // right again, with the 500 from the offer.
        purse_ = 4 + 500;
        accept("Get Coins!");
    }

    void playBonus()
    {
        constexpr std::array kRotation{"HorseRaceGame", "Plumtide", "WheelOfFortune", "memorygame_trio", "demoDice"};
        const std::string scene = game_->scene();
        // The sixth bonus has index 5 % 5 = 0 and starts the rotation again. "Plumtide" stands for
        // the chests, which open in the machine's scene.
        EXPECT_EQ(scene, kRotation.at(bonusesPlayed_++ % kRotation.size()));
        purse_ += scene == "Plumtide" ? pickChests() : playBonusScene();
        // A win from before the bonus can no longer be staked, so gamble() has to spin on for a
        // new one.
        win_ = 0;
        settle("the bonus in " + scene);
    }

    float pickChests()
    {
        for (int pick = 0; pick < 3; ++pick) {
            game_.press("Chest");
        }
        float prize = 0;
        for (const BonusObjectValue* chest : engine::world().findComponents<BonusObjectValue>()) {
            // A prize counts only if its amount is also on the screen. One that is missing there
            // leaves purse_ short, and settle() fails.
            prize += chest->displayValue && game_.shows(toText(chest->Value)) ? chest->Value : 0;
        }
        return prize;
    }

    float playBonusScene()
    {
        const std::string scene = game_->scene();
        // A reference, so that it gives the prize as it stands after the play. The memory and dice
        // scenes share one holder.
        const float& holder = scene == "HorseRaceGame"    ? BetScore::coins
                              : scene == "WheelOfFortune" ? WheelScore::coins
                                                          : MemoryScore::coins;
        std::vector<std::string> lastSeen;
        // The loop ends after the scene has closed, so its last texts have to be kept as the
        // frames go by.
        game_->afterFrame = [&] { lastSeen = game_->scene() == scene ? game_->texts() : lastSeen; };
        for (int step = 0; step < 400 && game_->scene() == scene; ++step) {
            drive::stepTowardsMachine(*game_);
        }
        // The hook refers to local variables, so it has to be replaced before they go.
        game_->afterFrame = [] {};
        EXPECT_GE(holder, 500);
        EXPECT_THAT(lastSeen, testing::Contains(testing::HasSubstr(toText(holder)))) << scene;
        return holder;
    }

    void gamble()
    {
        for (win_ = 0; win_ == 0 && !testing::Test::HasFailure();) {
            spin();
        }
        game_.press("PayTable");
        EXPECT_TRUE(game_.waitForScene("Blackjack", 1));
        game_.press("red");
        const bool lost = game_.waitForScene("Plumtide", 3);  // only a loss leaves by itself
        EXPECT_TRUE(lost || game_.shows(toText(2 * win_)));
        // The stake is already in the purse. With 20 at stake, a win shows 40 and adds 20, and a
        // loss takes 20 away.
        purse_ += lost ? -win_ : win_;
        settle("the gamble");
    }

    void joinLeaderboard()
    {
        game_.press("PayTable");
        EXPECT_TRUE(game_.waitForScene("LeaderBoardSampleScene", 1));
        game_->wait(1);
        EXPECT_TRUE(game_->type("Ann"));
        game_.press("Save Score");
        game_->wait(1);
        EXPECT_THAT(game_->texts(),
                    testing::IsSupersetOf(std::vector<std::string>{"Your position", "Ann", toText(purse_)}));
        settle("the leaderboard");
    }

    test::TestGame game_;
    float purse_ = 500;
    /// What the last spin won, while that can still be gambled.
    float win_ = 0;
    std::size_t bonusesPlayed_ = 0;
    std::vector<std::string> diary_;
};

TEST(WholeGame, AJourneyAddsUpToTheCoinAndReplaysExactly)
{
    // Each journey has a new data folder and is destroyed before the next begins, so the seed is
    // the only difference between them. The third diary shows that the seed does matter.
    const std::vector<std::string> first = Journey{}.play(7);
    const std::vector<std::string> again = Journey{}.play(7);
    const std::vector<std::string> other = Journey{}.play(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

}  // namespace
