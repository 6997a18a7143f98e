/*
 * Checks when a player is asked to agree to the terms, and what the game holds back until they do.
 * The country server's reply decides: it can call for the panel, count as agreement or leave the
 * question open. The tests steer that reply by its text, by holding it or by taking the host
 * offline, then compare the screen with the Consent flags and the stored AgreeBool. Positions of
 * buttons are measured before the panel covers them, so that a tap can be aimed at something
 * hidden.
 */
#include "ads/consent.h"
#include "advert_fixture.h"
#include "slots/corvane_slots.h"

namespace {

using test::AdvertPlayer;
using testing::ElementsAre;
using testing::EndsWith;

struct ConsentStep : testing::Test, AdvertPlayer {};

TEST_F(ConsentStep, AMarkedPlayerGetsNoAdvertsAndNoMachineUntilTheyAgree)
{
    server.reply(kSettings, {.body = "ad|2|1|2|2"});
    server.reply(kCountry, {.body = "EU|1"});
    start();
    const engine::Vec2 spinButton = centreOf("Spin");
    settle();
    EXPECT_FALSE(game.offers("Spin"));
    game.press("PrivacyPolicy");
    EXPECT_THAT(game->host().openedUrls, ElementsAre(EndsWith("/privacy-policy.html")));
    game.press("DisAgree");
    game->tap(spinButton);
    game->back();
    game->wait(1);
    game.press("NoQuit");
    // Long enough for adverts to start if refusing had let them through.
    game->wait(20);

    EXPECT_TRUE(game.shows("In order to play the game you must agree"));
    EXPECT_EQ(game.profile().experience, 0);
    EXPECT_FALSE(prefs::store().has("AgreeBool"));
    // Counts cannot be negative, so a sum of zero means that both are zero.
    EXPECT_EQ(logged("initialised") + logged("loading"), 0);

    game.press("Agree");
    game->wait(0.2);
    EXPECT_EQ(logged("AgreeBool=True"), 1);
    EXPECT_EQ(logged("type 4 with consent True"), 1);
    EXPECT_TRUE(game.shows("network banner"));
    EXPECT_TRUE(game.offers("Spin"));

    start();
    // True before a reply could arrive: the stored agreement settles it, and the single country
    // request below confirms that the server was not asked again.
    EXPECT_TRUE(Consent::windowClosed);
    settle();
    EXPECT_EQ(server.requests(kCountry).size(), 1);
}

TEST_F(ConsentStep, ThePopUpsWaitBehindALatePanel)
{
    server.reply(kCountry, {.body = "EU|1"});
    // Held back so that the pop-ups are open before the panel arrives.
    server.hold(kCountry);
    start();
    game.press("Boost");
    auto& machine = test::the<CorvaneSlots>();
    // Set by hand, which spares the test the spins that would lead here; the next frame acts on
    // them.
    machine.doubleWin = machine.isOutOfMoney = true;
    game->frame();
    const engine::Vec2 getCoins = centreOf("Get Coins!");
    server.release();
    settle();

    const std::array buttons{"Not Now", "More bonus", "Get Coins!"};
    EXPECT_THAT(game->texts(), testing::Each(testing::Not(testing::AnyOfArray(buttons))));
    game->tap(getCoins);
    game->back();
    game.press("NoQuit");
    game.press("Agree");
    // The tap and the step back did not reach the pop-ups, so the three are still there once the
    // panel has gone.
    EXPECT_THAT(game->texts(), testing::IsSupersetOf(buttons));
}

// The field after the first bar decides, and it must be a whole number: 1 asks, 0 and 11 count as
// agreement, and "1st" leaves the matter open. An empty country code does no harm, nor does a line
// end.
TEST(CountryCode, OnlyAWellFormedReplyDecides)
{
    enum Outcome { Asks, Agrees, LeavesOpen };
    const std::vector<std::pair<web::Response, Outcome>> cases{
        {{.body = "EU|1\r\n"}, Asks},
        {{.body = "|1|x"}, Asks},
        {{.body = "US|0"}, Agrees},
        {{.body = "US|11"}, Agrees},
        {{.body = "<html>Welcome</html>"}, LeavesOpen},
        {{.body = "<title>Log in | Hotel WiFi</title>" + std::string(1000, ' ')}, LeavesOpen},
        {{.body = "EU|"}, LeavesOpen},
        {{.body = "EU|1st"}, LeavesOpen},
        {{.status = 500, .body = "US|0"}, LeavesOpen},
        {{.body = "US|0|" + std::string(web::kLargestBody, 'x')}, LeavesOpen},
    };
    for (const auto& [reply, outcome] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 30));
        AdvertPlayer player;
        player.server.reply(AdvertPlayer::kCountry, reply);
        player.startAndSettle();

        EXPECT_EQ(player.game.offers("Agree"), outcome == Asks);
        // An open question closes the window as well, but AgreeBool stays false and nothing is
        // stored.
        EXPECT_EQ(Consent::windowClosed, outcome != Asks);
        EXPECT_EQ(Consent::AgreeBool, outcome == Agrees);
        EXPECT_EQ(prefs::store().has("AgreeBool"), outcome == Agrees);
        // A login page sent in place of the reply must not be copied into the log at full length.
        EXPECT_THAT(player.game.log.lines(), testing::Each(testing::SizeIs(testing::Lt(200))));
    }
}

TEST_F(ConsentStep, AfterAFailureAdvertsStartWithoutConsentAndTheNextStepAsksAgain)
{
    server.reply(kCountry, {.body = "EU|1"});
    start();
    game->host().online = false;
    settle();
    // Twice, because both video sources have their default of 2 when the settings fail too.
    EXPECT_EQ(logged("type 128 with consent False"), 2);
    EXPECT_TRUE(game.offers("Spin"));

    game->host().online = true;
    engine::loadScene("Plumtide");
    game->frame();
    settle();
    EXPECT_TRUE(game.offers("Agree"));
}

}  // namespace
