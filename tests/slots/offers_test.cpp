/*
 * Tests the offers and panels laid over the slot machine: when they open, what they grant and how
 * they close. Some are opened by pressing Spin until a counter is reached, others by setting the
 * machine's flags and running a frame. startMachine sets up a machine with the given stored
 * values, while game.start with the scene's name restarts on what the last run stored, which is
 * how the tests check that a grant or a choice lasts.
 */
#include "support/machine.h"

namespace {

using test::startMachine;
using testing::ElementsAre;
using Frequency = IconInfo::Frequency;

struct Offers : testing::Test {
    /// Presses the spin button with nothing to stake until the double-payout offer opens.
    int pressesToTheOffer()
    {
        int presses = 0;
        // 400 is more than the longest gap of 300, so a result of 400 means that no offer came.
        // The presses are refused for lack of coins but count all the same.
        for (; presses < 400 && !game.offers("Not Now"); ++presses) {
            game.press("Spin");
        }
        return presses;
    }

    // Looks up the machine on each call, because a restart replaces it.
    static Frequency bonusFrequency() { return test::the<CorvaneSlots>().iconInfo[Symbol::Bonus].frequency; }

    test::TestGame game;
};

TEST_F(Offers, DoublePayoutComesAtThe100thPressAndEvery300thUntilDeclinedForGood)
{
    startMachine(game, {{"Coins", 0.0F}});
    EXPECT_EQ(pressesToTheOffer(), 100);
    game.press("Not Now");
    EXPECT_EQ(pressesToTheOffer(), 300);
    game->back();
    EXPECT_EQ(pressesToTheOffer(), 300);
    game.press("Don't Offer Again");
    EXPECT_EQ(pressesToTheOffer(), 400);
    EXPECT_FALSE(game.profile().doubleWinPayout);
}

TEST_F(Offers, AreGrantedWithAVideoButOnlyOnline)
{
    CorvaneSlots& machine = startMachine(game);
    const UserData& profile = game.profile();
    // Offline has to come first: isMoreBonus is not reset between rounds, so once granted it would
    // still be set in an offline round.
    for (const bool online : {false, true}) {
        game->host().online = online;
        for (const std::string_view button : {"Watch Now!", "Double Payout", "More bonus"}) {
            SCOPED_TRACE(button);
            game.profile().ResetDoubleWinPayout();
            (button == "Watch Now!" ? machine.doubleWin : machine.isBoost) = true;
            game->frame();
            game.press(button);
            game->wait(0.5);
            EXPECT_EQ(button == "More bonus" ? profile.isMoreBonus : profile.doubleWinPayout, online);
            EXPECT_EQ(machine.doubleWinIdicator->isActive(), profile.doubleWinPayout);
            game.press(online ? "CloseAdvert" : "CloseInternetPanel");
            EXPECT_TRUE(game.offers("Spin") && !game.offers(button));
        }
    }
}

TEST_F(Offers, MoreBonusRunsFor120SecondsAcrossARestartAndThenRestoresTheSymbol)
{
    startMachine(game);
    // The second grant must not add to the 120 seconds, nor take the raised frequency for the one
    // to restore at the end.
    for (int again = 0; again < 2; ++again) {
        game.press("Boost");
        game.press("More bonus");
        test::closeAdvert(game);
    }
    game->wait(60);
    game.start("Plumtide");
    EXPECT_TRUE(game.shows("00:59"));
    EXPECT_EQ(bonusFrequency(), Frequency::MostCommon);
    game->wait(60);
    EXPECT_EQ(bonusFrequency(), Frequency::Common);
    EXPECT_FALSE(game.shows("00:0"));

    for (const int impossible : {-1, 4}) {
        // A stored frequency outside the enumeration must not reach the symbol, which gets Common
        // instead.
        startMachine(game, {{"IsMoreBonus", 1}, {"MoreBonusTimer", 0.2F}, {"TempBonusFrequency", impossible}});
        EXPECT_EQ(bonusFrequency(), Frequency::Common);
    }
}

TEST_F(Offers, TheBackKeyClosesOneThingAtATime)
{
    CorvaneSlots& machine = startMachine(game, {{"ReviewCounter", 3}});
    EXPECT_FALSE(game.offers("Spin")) << "the rate-us panel's backdrop";
    // With the rate-us panel four are now open together, and each press of the back key may close
    // just the top one.
    machine.doubleWin = machine.isBoost = machine.isOutOfMoney = true;
    game->frame();
    for (const char* button : {"Not Now", "Rate Us", "More bonus", "Get Coins!"}) {
        EXPECT_TRUE(game.shows(button)) << button;
        game->back();
        EXPECT_FALSE(game.shows(button)) << button;
    }
    EXPECT_FALSE(game.profile().review);

    game->back();
    EXPECT_FALSE(game.offers("Spin"));
    game.press("NoQuit");
    game.press("IncreaseBet");
    game->back();
    game.press("YesQuit");
    EXPECT_TRUE(game->engine().isQuitRequested());
    EXPECT_EQ(prefs::store().getFloat("CurrentBet"), 1);
}

TEST_F(Offers, RatingOpensTheStoreAndIsNotAskedForAgain)
{
    const CorvaneSlots& machine = startMachine(game, {{"ReviewCounter", 3}});
    game.press("rateuson");
    game.press("PrivacyPolicy");
    EXPECT_THAT(game->host().openedUrls,
                ElementsAre("https://" + machine.storeHost + "/store/apps/details?id=com.brimworks.orchardglow",
                            "http://" + machine.privacyHost + "/privacy-policy.html"));
    for (int launch = 0; launch < 12; ++launch) {
        game.start("Plumtide");
        EXPECT_FALSE(game.offers("rateuson"));
    }

    startMachine(game, {{"ReviewCounter", 3}});
    // Set after the start, so the platform has to be asked for when the button is pressed.
    game->host().android = true;
    game.press("rateuson");
    EXPECT_THAT(game->host().openedUrls, ElementsAre("market://details?id=com.brimworks.orchardglow"));
}

}  // namespace
