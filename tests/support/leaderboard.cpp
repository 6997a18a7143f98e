/*
 * Drives the leaderboard scene through TestGame: one step opens it with a set balance, and the
 * others wait for its replies, enter a name and read the screen.
 */
#include "support/leaderboard.h"

#include "profile/hand_off.h"

namespace test {

void visitLeaderboard(TestGame& game, float coins, const std::string& services)
{
    game.start({.dataDir = {}, .seed = 1, .scene = "", .services = services});
    Score::coins = coins;
    engine::loadScene("LeaderBoardSampleScene");
    game->frame();
}

void waitForRanking(TestGame& game)
{
    EXPECT_TRUE(game->waitUntil([&] { return game.shows("RANK") && !web::client().isWaitingForNetwork(); }, 20));
}

void saveAs(TestGame& game, const std::string& name)
{
    // The fifty backspaces clear a name of up to that length.
    EXPECT_TRUE(game->type(std::string(50, '\b') + name));
    game.press("Save Score");
}

std::string screenText(TestGame& game)
{
    std::string all;
    for (const std::string& text : game->texts()) {
        all += text + '|';
    }
    return all;
}

}  // namespace test
