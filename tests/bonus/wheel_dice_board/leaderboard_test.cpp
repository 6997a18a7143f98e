/*
 * Drives the leaderboard scene against a fake server, the built-in board or an address where
 * nothing answers, and checks both the text on the screen and the requests sent. Saving a name
 * first asks the board whether it is taken; a free name leads to a delete, an add and a fetch of
 * the player's own entry, in that order. Accepted names are kept in the preferences, so a later
 * visit submits without asking. Tests hold back chosen replies to put the steps in an awkward
 * order.
 */
#include "bonus/wheel_dice_board/ladderly_leader_board.h"
#include "support/fake_server.h"
#include "support/leaderboard.h"
#include "support/machine.h"

namespace {

using namespace test;
using Entry = LadderlyLeaderBoard::Score;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kNoConnection = "Please check internet connection";

/// A player, and a service on which every name is free until the test says otherwise.
struct Leaderboard : testing::Test {
    void visit() { visitLeaderboard(game, 700, server.url()); }

    void waitForRequest(std::string_view part)
    {
        // Requests go out while the game runs, so this lets up to 20 seconds of game time pass; a
        // timeout fails the test but does not end it.
        EXPECT_TRUE(game->waitUntil([&] { return !server.requests(part).empty(); }, 20)) << part;
    }

    // Declared before the game and therefore destroyed after it, so the server is still there
    // while the game shuts down.
    FakeServer server{[](std::string_view) { return web::Response{}; }};
    TestGame game;
};

TEST(LeaderboardEntry, IsReadAsFarAsItsLineGoes)
{
    const auto read = [](std::string_view line) {
        const Entry entry = Entry::parse(line);
        return std::tuple{entry.playerName, entry.score,      entry.seconds,
                          entry.shortText,  entry.dateString, entry.position};
    };
    // Positions arrive counted from 0 and are kept counted from 1, so "4" becomes 5. A line
    // without that field leaves 0, which tells it apart from the first place.
    EXPECT_EQ(read("ann|120|3|hi|today|4\n"), std::tuple("ann", 120, 3, "hi", "today", 5));
    EXPECT_EQ(read("ann| -7 |0||today"), std::tuple("ann", -7, 0, "", "today", 0));
    EXPECT_EQ(read("ann"), std::tuple("ann", 0, 0, "", "", 0));
    // "12x" is no whole number and 2147483648 is one more than an int holds, so both read as 0.
    // The unreadable position also counts as 0 and becomes 1, and the surplus field is ignored.
    EXPECT_EQ(read("ann|12x|2147483648|||x|more"), std::tuple("ann", 0, 0, "", "", 1));
    // Adding one to the largest int would overflow, so this position stays as it is.
    EXPECT_EQ(Entry::parse("ann|1|0|||2147483647").position, 2147483647);
}

TEST_F(Leaderboard, TheBuiltInBoardStartsEmptyAndKeepsTheLatestBalance)
{
    // The board cuts the fraction off and shows 1234, while the player's own balance must keep its
    // 0.9.
    startMachine(game, {{"Coins", 1234.9F}});
    game.press("PayTable");
    ASSERT_TRUE(game.waitForScene("LeaderBoardSampleScene", 1));
    waitForRanking(game);
    EXPECT_THAT(screenText(game), testing::AllOf(StartsWith("Total Score: 1234|"), HasSubstr("RANK|NAME|SCORE|X|")));
    saveAs(game, "ann");
    waitForRanking(game);
    EXPECT_THAT(screenText(game), StartsWith("Your position|1|ann|1234|RANK|NAME|SCORE|1|ann|1234|X|"));
    game->back();
    EXPECT_EQ(game->scene(), "Plumtide");
    EXPECT_EQ(game.profile().coins, 1234.9F);

    // The name is known by now, so the visit submits at once. The lower 20 replaces 1234: the
    // board holds the latest balance, not the best.
    visitLeaderboard(game, 20);
    waitForRanking(game);
    EXPECT_EQ(screenText(game), "Your position|1|ann|20|RANK|NAME|SCORE|1|ann|20|X|");

    visitLeaderboard(game, 30);
    game->host().online = false;
    waitForRanking(game);
    EXPECT_TRUE(game.shows(kNoConnection));
}

TEST_F(Leaderboard, ShowsTheBestEighteenByScore)
{
    std::string list;
    // The lines come lowest first with blank lines between them, so the client has to sort them
    // and skip the empty ones.
    for (int score = 1; score <= 25; ++score) {
        list += "p" + std::to_string(score) + "|" + std::to_string(score) + "|0|||0\n\n";
    }
    // The 26th entry has just a name and a score, and its markup must appear as plain text. With
    // 99 it leads, and p25 down to p9 fill the other 17 of the 18 places.
    server.reply("/pipe", {.body = list + "<color=lime>x</color>|99"});
    visit();
    waitForRanking(game);
    EXPECT_THAT(screenText(game), HasSubstr("SCORE|1|<color=lime>x</color>|99|2|p25|25|3|p24|24|"));
    EXPECT_THAT(screenText(game), EndsWith("|18|p9|9|X|"));
    // The cut to eighteen applies to the display; the list still holds the lowest entry.
    EXPECT_EQ(the<LadderlyLeaderBoard>().ToListLowToHigh().front().playerName, "p1");
}

TEST_F(Leaderboard, SubmitsAndStoresExactlyTheNameThatWasChecked)
{
    // The opening fetch asks for an empty name and so is not held; the check of a name that begins
    // with "a" is.
    server.hold("/pipe-get/a");
    visit();
    waitForRanking(game);
    // Slash, bar and tab are dropped and the space is kept, which gives "ann b", sent as
    // "ann%20b".
    saveAs(game, "a/n|\tn b");
    // Typed while the first check is still waiting. The submission must use the name that was
    // checked, not what the field says when the answer comes.
    saveAs(game, "victim");
    server.release();
    waitForRanking(game);

    const std::vector<std::string> all = server.requests();
    // Skips the two requests made on opening the board. The order of the rest matters: a delete
    // after the add would remove the new entry.
    EXPECT_THAT(std::vector(all.begin() + 2, all.end()),
                ElementsAre(EndsWith("/pipe-get/ann%20b"), EndsWith("/delete/ann%20b"),
                            EndsWith("/add-pipe/ann%20b/700"), EndsWith("/pipe-get/ann%20b")));
    EXPECT_EQ(prefs::store().getString("playerName"), "ann b");
}

TEST_F(Leaderboard, TheOpeningFetchCannotAnswerForTheCheck)
{
    server.reply("/pipe-get/ann", {.body = "ann|900|0||today|0"});
    // Holds the opening fetch as well, whose path ends after the slash. Its empty reply would look
    // like "this name is free" if it were taken for the answer about "ann".
    server.hold("/pipe-get/");
    visit();
    saveAs(game, "a/nn");
    waitForRequest("/pipe-get/ann");
    server.hold("/pipe-get/ann");  // the opening fetch now comes back, empty
    game->wait(0.3);
    server.release();
    waitForRanking(game);

    EXPECT_TRUE(game.shows("Player name alredy exist"));
    EXPECT_THAT(server.requests("/delete/"), IsEmpty());
    EXPECT_FALSE(prefs::store().has("playerName"));
}

TEST_F(Leaderboard, ANameThatWouldChangeThePathIsRefusedWhetherTypedOrStored)
{
    game.store({{"playerName", ".."}});
    visit();
    // Cleaning comes before the judgement: "/|" shrinks to nothing and "./." to "..", which as
    // part of a path would mean the folder above.
    for (const char* name : {"", "/|", ".", "..", "./."}) {
        saveAs(game, name);
        waitForRanking(game);
    }
    // Just the two opening requests, in either order: neither the stored name nor a typed one led
    // to a check or a submission.
    EXPECT_THAT(server.requests(), testing::UnorderedElementsAre(EndsWith("/pipe"), EndsWith("/pipe-get/")));
}

TEST_F(Leaderboard, ANameCountsOnlyOnTheBoardThatAcceptedIt)
{
    // Taken on the server but free on the built-in board, so the same name is good on one and not
    // on the other.
    server.reply("/pipe-get/ann", {.body = "ann|90000|0||today|0"});
    visitLeaderboard(game, 700);
    saveAs(game, "ann");
    waitForRanking(game);

    visit();
    waitForRanking(game);
    ASSERT_TRUE(game.offers("Save Score"));
    saveAs(game, "bea");
    waitForRanking(game);

    visitLeaderboard(game, 20);
    waitForRanking(game);
    EXPECT_THAT(screenText(game), StartsWith("Your position|1|ann|20|"));
    visit();
    waitForRanking(game);
    // One delete from saving "bea" and one from the return visit, which submits her again without
    // asking. The server's name is remembered apart from "playerName", which still belongs to the
    // built-in board.
    EXPECT_THAT(server.requests("/delete/"), ElementsAre(EndsWith("/bea"), EndsWith("/bea")));
    EXPECT_EQ(prefs::store().getString("playerName"), "ann");
    EXPECT_THAT(testing::PrintToString(prefs::store().all()),
                testing::Not(HasSubstr(the<LadderlyLeaderBoard>().privateCode)));
}

TEST_F(Leaderboard, ANameStoredWithoutItsBoardIsTheBuiltInBoardsIfThatHoldsItAndOtherwiseTheNextOnes)
{
    server.reply("/pipe-get/ann", {.body = "ann|700|0||today|0"});
    for (const bool isOnBuiltInBoard : {true, false}) {
        TestGame player;
        player.store({{"playerName", "ann"}});
        if (isOnBuiltInBoard) {
            services::Leaderboard{player.folder()}.add({"ann", 5});
        }
        // The server is visited first. If the built-in board holds "ann", the server must not
        // claim her and the second visit shows her position; otherwise the server takes the name
        // and the built-in board shows none.
        for (const std::string& address : {server.url(), std::string{}}) {
            visitLeaderboard(player, 700, address);
            waitForRanking(player);
            EXPECT_EQ(player.shows("Your position"), address.empty() == isOnBuiltInBoard) << address;
        }
    }
    // The one delete comes from the player whose name was not on the built-in board.
    EXPECT_EQ(server.requests("/delete/").size(), 1);
}

TEST_F(Leaderboard, OpenedDirectlyItSubmitsTheStoredBalance)
{
    game.store({{"playerName", "ann"}, {"Coins", 1234.0F}});
    game.start("LeaderBoardSampleScene");
    waitForRanking(game);
    EXPECT_THAT(screenText(game), StartsWith("Your position|1|ann|1234|"));
}

TEST_F(Leaderboard, AFailedCheckStoresNothing)
{
    visitLeaderboard(game, 700, kDeadAddress);
    saveAs(game, "ann");
    waitForRanking(game);
    game->frame();
    EXPECT_EQ(screenText(game), "Total Score: 700|Please check internet connection|RANK|NAME|SCORE|X|");
    EXPECT_FALSE(prefs::store().has("playerName"));
}

TEST_F(Leaderboard, ASubmissionThatDoesNotArriveSaysSo)
{
    // Each case pairs the reply to the add with the reply to the fetch, and a failure of either
    // must be reported. The error page has a body that parses as an entry, so the status has to
    // decide; the last two cases try unreadable bytes at the size limit and a body three times
    // beyond it.
    const web::Response entry{.body = "ann|5|0||today|0"};
    const web::Response errorPage{.status = 500, .body = "oops|1|0||today|0"};
    const web::Response garbage{.body = std::string(web::kLargestBody, '\xFF')};
    const web::Response megabytes{.body = std::string(3 * web::kLargestBody, 'x')};
    const std::vector<std::pair<web::Response, web::Response>> cases{
        {errorPage, {}}, {errorPage, entry}, {entry, errorPage}, {garbage, garbage}, {megabytes, megabytes}};

    game.store({{"playerName", "ann"}, {"Coins", 700.0F}});
    for (const auto& [toAdd, toFetch] : cases) {
        server.reply("/add-pipe/", toAdd);
        server.reply("/pipe-get/", toFetch);
        visit();
        waitForRanking(game);
        EXPECT_THAT(screenText(game), StartsWith(kNoConnection));
        EXPECT_FALSE(game.shows("oops"));
        // A huge or unreadable body must not find its way onto the screen.
        EXPECT_LT(screenText(game).size(), 1000);
        EXPECT_EQ(prefs::store().all(), (prefs::Values{{"playerName", "ann"}, {"Coins", 700.0F}}));
    }
}

TEST_F(Leaderboard, ThePlayerCanLeaveASlowServerAndTheAddStillFollowsTheDelete)
{
    game.store({{"playerName", "ann"}});
    server.hold("/delete/");
    visit();
    waitForRequest("/delete/ann");
    EXPECT_TRUE(game.shows("(loading...)"));
    game.press("X");
    ASSERT_TRUE(game.waitForScene("Plumtide", 0.1));
    // Nothing may be added while the delete is unanswered, or a late delete could wipe out the
    // fresh entry. The add goes out after the release although the player has already left the
    // scene.
    EXPECT_THAT(server.requests("/add-pipe/"), IsEmpty());

    server.release();
    waitForRequest("/add-pipe/ann/700");
}

TEST_F(Leaderboard, TheLongerSubmissionsOnlyAdd)
{
    server.reply("/add-pipe/", {.body = "ab|5|6|x y"});
    visit();
    auto& client = the<LadderlyLeaderBoard>();
    // Both names clean up to "ab" and "x/ y" to "x y". Exactly two requests mention "ab", which
    // shows that neither call checks or deletes first.
    client.AddScore("a/b", 5, 6);
    client.AddScore("a|b", 5, 6, "x/ y");
    waitForRanking(game);
    EXPECT_THAT(server.requests("ab"),
                testing::UnorderedElementsAre(EndsWith("/add-pipe/ab/5/6"), EndsWith("/add-pipe/ab/5/6/x%20y")));
    EXPECT_THAT(client.ToScoreArray(), ElementsAre(Field(&Entry::shortText, "x y")));
}

TEST_F(Leaderboard, MissingCodesAreReportedAtThePress)
{
    visit();
    auto& client = the<LadderlyLeaderBoard>();
    client.publicCode = client.privateCode = "";
    saveAs(game, "ann");
    // The errors are there before another frame has run. The check is sent all the same, and the
    // empty code leaves two slashes in a row in its path.
    EXPECT_THAT(game.log.takeErrors(),
                ElementsAre("You forgot to set the publicCode variable", "You forgot to set the privateCode variable"));
    waitForRequest("/lb//pipe-get/ann");
}

}  // namespace
