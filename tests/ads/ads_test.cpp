/*
 * Runs the game against a fake ad server and checks which network's banner, interstitial or video
 * a player gets to see. The server's reply is set before the game starts, because the settings are
 * fetched at start-up; settling then lets the replies arrive and take effect. Results are read
 * from three places: the stored preferences, the log and the texts on the screen. The preferences
 * and the log outlive a restart of the same player, so tests that start twice count log lines over
 * both runs, while the table tests build a new player for each row.
 */
#include "advert_fixture.h"
#include "support/machine.h"

namespace {

using test::AdvertPlayer;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// The player is a base class, so a test body can call start(), settle() and logged() directly and
// restart the same player with its stored data.
struct Adverts : testing::Test, AdvertPlayer {};

/// Which network's card is on the screen, if any; closes it.
std::string closeCard(test::TestGame& game)
{
    if (!game.offers("CloseAdvert")) {
        return "none";
    }
    // The caption has to be read before the press that removes the card. It is the third text on
    // the screen, and its first word names the network: "First network interstitial" gives
    // "First".
    const std::string caption = game->texts().at(2);
    game.press("CloseAdvert");
    return caption.substr(0, caption.find(' '));
}

// In the order of the numbers in the server's reply, so "ad|2|x|1" can be compared with 2, 1, 1, 2
// at a glance.
std::vector<int> storedSources()
{
    const prefs::Store& store = prefs::store();
    return {store.getInt("BannerSource"), store.getInt("InterstitialSource"), store.getInt("VideoSource"),
            store.getInt("VideoSource2")};
}

TEST_F(Adverts, WithNoServerSetTheStandInsBringABannerAndAskNobody)
{
    game.start("Plumtide");
    // These defaults are stored as soon as the game has started, before a frame has run; the key
    // follows during the wait below.
    EXPECT_THAT(storedSources(), ElementsAre(1, 1, 2, 2));
    EXPECT_FALSE(prefs::store().has("KeyFromServer"));
    game->wait(0.3);

    EXPECT_TRUE(game.shows("First network banner"));
    EXPECT_FALSE(game.offers("Agree"));
    EXPECT_THAT(prefs::store().all(), IsSupersetOf(prefs::Values{{"AgreeBool", 1}, {"KeyFromServer", "no"}}));
}

// The first two numbers choose the banner and the interstitial. The video follows the third number
// on Android and the fourth elsewhere: "ad|2|2|3|2" brings Video on Android, while "ad|1|1|3|2"
// brings Mediation on the other platform.
TEST(AdvertSources, EachReachesTheNetworkThatItNames)
{
    struct Case {
        const char* reply;
        bool android;
        std::string banner, interstitial, video;
        // Both video numbers count here, whichever of them the platform uses to pick the video: 2
        // and 2 give two initialisations, 2 and 1 give one.
        int videoInitialisations;  // of the mediation network
    };
    const std::vector<Case> cases{
        {"ad|1|1|2|2", true, "First", "First", "Mediation", 2},
        {"ad|1|2|2|1", true, "First", "Mediation", "Mediation", 1},
        {"ad|2|1|1|1", true, "Mediation", "First", "none", 0},
        {"ad|3|3|1|2", true, "Mediation", "Mediation", "none", 1},
        {"ad|2|2|3|2", true, "Mediation", "Mediation", "Video", 1},
        {"ad|1|3|3|1", true, "First", "Mediation", "Video", 0},
        {"ad|1|1|3|2", false, "First", "First", "Mediation", 1},
        {"ad|3|1|3|1", false, "Mediation", "First", "none", 0},
        {"ad|1|1|3|3", false, "First", "First", "none", 1},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.reply);
        AdvertPlayer player;
        player.server.reply(AdvertPlayer::kSettings, {.body = one.reply});
        player.start();
        // The host exists once the game has started, and the platform has to be set before
        // settle() lets the reply be acted on.
        player.game->host().android = one.android;
        player.settle();

        EXPECT_TRUE(player.game.shows(one.banner + " network banner"));
        EXPECT_EQ(player.logged("type 128 with consent True"), one.videoInitialisations);
        // The second round shows that closing a card leaves the next one ready.
        for (int time = 0; time < 2; ++time) {
            player.ads().ShowInterstitial();
            EXPECT_EQ(closeCard(player.game), one.interstitial);
            player.ads().ShowVideo();
            EXPECT_EQ(closeCard(player.game), one.video);
        }
    }
}

TEST(AdvertSettings, WhatIsWellFormedIsAppliedAndStartUpAlwaysGoesOn)
{
    struct Case {
        web::Response reply;
        std::vector<int> sources;
        // Names that the log must show as switched off; the default is none.
        std::vector<std::string> switchedOff{};
        bool applied = true;
    };
    // Promises two million names but holds far fewer: the start has 22 characters and each name
    // adds 2, so the loop stops after 489. The row that uses it expects 100, the most that are
    // taken from a list.
    std::string endless = "ad|2|2|2|2|net|2000000";
    while (endless.size() < 1000) {
        endless += "|x";
    }
    // A number that is out of range, unreadable or absent falls back to its default from 1, 1, 2,
    // 2: in the first row 4 and 0 both become 1, while " +3 " is read as 3. A later list of names
    // replaces an earlier one, so "old" stays on.
    const std::vector<Case> cases{
        {{.body = "ad|4|0| +3 |1\n"}, {1, 1, 3, 1}},
        {{.body = "ad|2|2|2|2|net|1|old|net|2|one|two|three"}, {2, 2, 2, 2}, {"one", "two"}},
        {{.body = "ad|2|2|2|2|net|0|one"}, {2, 2, 2, 2}},
        {{.body = "ad|"}, {1, 1, 2, 2}},
        {{.body = "ad|2|x|1"}, {2, 1, 1, 2}},
        {{.body = "ad|2|2|2|2|net"}, {2, 2, 2, 2}},
        {{.body = "ad|2|2|2|2|net|2147483647|one"}, {2, 2, 2, 2}, {"one"}},
        {{.body = "ad|2|2|2|2|net|2000000||one" + std::string(1'000'000, '|') + "net|1|late"}, {2, 2, 2, 2}, {"one"}},
        {{.body = endless}, {2, 2, 2, 2}, std::vector<std::string>(100, "x")},
        {{.body = "ad|2|2|2|2|keyFromServer"}, {2, 2, 2, 2}},
        {{.body = "ad"}, {1, 1, 2, 2}, {}, false},
        {{.body = "ok|2|2|2|2"}, {1, 1, 2, 2}, {}, false},
        {{.status = 500, .body = "ad|2|2|2|2"}, {1, 1, 2, 2}, {}, false},
        {{.body = "ad|2|2|2|2|" + std::string(3 * web::kLargestBody, 'x')}, {1, 1, 2, 2}, {}, false},
    };
    for (const Case& one : cases) {
        // Some bodies run to a million characters and would drown the message of a failing row.
        SCOPED_TRACE(one.reply.body.substr(0, 60));
        AdvertPlayer player;
        player.server.reply(AdvertPlayer::kSettings, one.reply);
        player.startAndSettle();

        EXPECT_EQ(storedSources(), one.sources);
        EXPECT_EQ(prefs::store().getString("KeyFromServer"), one.applied ? "no" : "");
        EXPECT_EQ(player.logged("switched off"), one.switchedOff.size());
        // The matcher needs a separate log line for each expected name, so a hundred times "x"
        // takes a hundred lines.
        EXPECT_THAT(player.game.log.lines(), IsSupersetOf(one.switchedOff));
        EXPECT_TRUE(player.game.shows("network banner"));
    }
}

TEST_F(Adverts, IdsFromTheServerServeOnlyInARunWhoseReplyArrives)
{
    // The banner id comes twice, and the later one counts.
    server.reply(kSettings, {.body = "ad|1|1|2|2|firstNetworkBanner|first|keyFromServer|yes|firstNetworkAppId|app-2|"
                                     "firstNetworkBanner|banner-2|firstNetworkInterstitial|card-2"});
    startAndSettle();
    EXPECT_THAT(server.requests(), Contains("/slots/brimworks-ads.php?bundle=com.brimworks.orchardglowV4"));
    EXPECT_EQ(prefs::store().getString("FirstNetworkAppId"), "app-2");
    // The new app id is stored, but the network was not started under it in this run.
    EXPECT_EQ(logged("started as app-2"), 0);
    EXPECT_EQ(logged("loading card-2"), 1);
    EXPECT_EQ(logged("loading banner-2"), 1);

    server.reply(kSettings, {.status = 500});
    startAndSettle();
    // Still the one load from the first run: the stored id is left unused when the settings fail
    // to arrive.
    EXPECT_EQ(logged("loading banner-2"), 1);

    server.reply(kSettings, {.body = "ad|1|1|2|2"});
    startAndSettle();
    // This reply carries no ids, yet its arrival is enough for the stored banner id to serve
    // again.
    EXPECT_EQ(logged("loading banner-2"), 2);
}

TEST_F(Adverts, FailedSettingsKeepTheStoredSourcesButNotTheVideoNetwork)
{
    // The odd 7 survives and still brings a Mediation banner, the missing interstitial becomes 1
    // and the 0 becomes 2. The stored 3 survives too, but the video comes from Mediation, although
    // 3 would mean Video on Android after a good reply.
    game.store({{"BannerSource", 7}, {"VideoSource", 3}, {"VideoSource2", 0}});
    server.reply(kSettings, {.status = 503});
    start();
    game->host().android = true;
    settle();

    EXPECT_THAT(storedSources(), ElementsAre(7, 1, 3, 2));
    EXPECT_TRUE(game.shows("Mediation network banner"));
    ads().ShowVideo();
    EXPECT_EQ(closeCard(game), "Mediation");
}

TEST_F(Adverts, NothingShowsWhileASlowServerKeepsThemUninitialised)
{
    server.hold("/slots/");
    start();
    game->wait(0.3);
    ads().ShowVideo();
    ads().ShowInterstitial();
    EXPECT_FALSE(game.shows("Advertisement"));
    EXPECT_EQ(logged("Interstitial is not ready yet"), 1);
    EXPECT_TRUE(game.offers("Spin"));

    server.release();
    settle();
    EXPECT_TRUE(game.shows("Advertisement"));
}

TEST_F(Adverts, ACardTakesAllInputAndStaysAcrossScenesUntilItIsClosed)
{
    startAndSettle();
    // Measured now, because the open card leaves CloseAdvert as the sole control and centreOf
    // would find no Spin.
    const engine::Vec2 spinButton = centreOf("Spin");
    ads().ShowInterstitial();
    ads().ShowVideo();
    game->tap(spinButton);
    // Longer than the 0.4 seconds that a spin waits before it takes its stake, so a tap that got
    // through would show in the coins.
    game->wait(1);
    EXPECT_EQ(game.profile().coins, 500);

    engine::loadScene("Plumtide");
    game->wait(30);
    EXPECT_TRUE(game.shows("First network interstitial"));
    EXPECT_THAT(game->controls(), ElementsAre(testing::Field(&engine::Control::name, "CloseAdvert")));

    game->back();
    game->wait(1);
    // One step back is enough, so the video asked for while the card was open was not queued
    // behind it.
    EXPECT_TRUE(game.offers("Spin"));
    EXPECT_TRUE(game.shows("First network banner"));
    EXPECT_EQ(logged("HandleInterstitialOpened event received"), 1);
    EXPECT_EQ(logged("HandleInterstitialClosed event received"), 1);
}

TEST_F(Adverts, AnAcceptedOfferBringsAVideoAndItsCoins)
{
    test::startMachine(game, {{"Coins", 0.0F}});
    // Refused for want of coins, but the press still raises the flag for being out of money, which
    // brings the offer.
    game.press("Spin");
    game->wait(1);
    game.press("Get Coins!");
    EXPECT_EQ(closeCard(game), "Mediation");
    EXPECT_EQ(game.profile().coins, 500);
}

}  // namespace
