#pragma once

#include "ads/ads.h"
#include "support/fake_server.h"
#include "support/test_game.h"

#include <algorithm>

namespace test {

/// A player in the slot scene, whose ad settings and country code come from a server of the test's.
struct AdvertPlayer {
    static constexpr const char* kSettings = "/slots/brimworks-ads.php";
    static constexpr const char* kCountry = "/slots/country-code.php";

    AdvertPlayer()
    {
        server.reply(kSettings, {.body = "ad|1|1|2|2"});
        server.reply(kCountry, {.body = "ZZ|0"});
    }

    void start() { game.start({.dataDir = {}, .seed = 1, .scene = "Plumtide", .services = server.url()}); }

    /// Starts the game and runs it until it has had its replies and acted on them.
    void startAndSettle()
    {
        start();
        settle();
    }

    void settle()
    {
        game->frame();
        EXPECT_TRUE(game->waitUntil([] { return !web::client().isWaitingForNetwork(); }, 20));
        game->wait(0.5);
    }

    /// How many lines of the log hold `part`.
    long logged(std::string_view part) const
    {
        return std::ranges::count_if(game.log.lines(),
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    engine::Vec2 centreOf(std::string_view control)
    {
        std::vector<engine::Control> all = game->controls();
        std::erase_if(all, [&](const engine::Control& one) { return one.name != control; });
        return all.at(0).centre;
    }

    Ads& ads() { return *game.profile().ads; }

    FakeServer server;
    TestGame game;
};

}  // namespace test
