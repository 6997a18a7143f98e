#include "services/stand_ins.h"
#include "support/test_game.h"

#include <fstream>

namespace {

using testing::MatchesRegex;

struct StandIns : testing::Test {
    std::string body(const std::string& path) { return standIns.answer("/lb/" + path).body; }

    test::Log log;
    test::TempFolder folder;
    // Declared after folder because its initialiser reads folder.path(), and members are built in
    // the order they are declared.
    services::StandIns standIns{folder.path(), {"read", "write"}};
};

TEST_F(StandIns, EntriesAreRankedReplacedAndDeleted)
{
    EXPECT_EQ(body("read/pipe"), "");
    body("write/add-pipe/ann/900");
    body("write/add-pipe/x'%3B%20DROP%20TABLE%20entries%3B--/500/7/well%20done");
    body("write/add-pipe/bob/500");
    // The second score for ann replaces 900 although it is lower, so she drops to place 2; places
    // count from 0.
    EXPECT_THAT(body("write/add-pipe/ann/100"),
                MatchesRegex("x'; DROP TABLE entries;--\\|500\\|7\\|well done\\|[^|]+\\|0\n"
                             "bob\\|500\\|0\\|\\|[^|]+\\|1\n"
                             "ann\\|100\\|0\\|\\|[^|]+\\|2\n"));
    body("write/delete/bob");
    EXPECT_EQ(body("read/pipe-get/bob"), "");
    EXPECT_THAT(body("read/pipe-get/ann"), MatchesRegex("ann\\|100\\|.*\\|1"));
}

TEST_F(StandIns, AWrongCodeOrABadRequestChangesNothing)
{
    const std::string before = body("write/add-pipe/ann/900");
    // %7C decodes to the bar between fields and %0A to the line break between entries, so a name
    // or text holding one would break the list's format.
    const std::vector<std::pair<std::string, int>> cases{
        {"read/delete/ann", 403},
        {"/add-pipe/ann/1", 403},
        {"guess/pipe", 403},
        {"write/add-pipe/ann/12x", 400},
        {"write/add-pipe//1", 400},
        {"write/add-pipe/a%7C99/1", 400},
        {"write/add-pipe/ann/1/0/x%0Aboss", 400},
        {"write/add-pipe/" + std::string(300, 'a') + "/1", 400},
        {"write/add-pipe/ann", 404},
        {"write/delete", 404},
        {"", 404},
        {"read/pipe-get/", 200},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(standIns.answer("/lb/" + path).status, status) << path;
    }
    EXPECT_EQ(body("read/pipe"), before);
}

TEST_F(StandIns, AListEndsAtTheThousandthEntryButAPlaceDoesNot)
{
    // Scores 0 to 1004 leave 1004 entries ahead of player0, so that is its place although the list
    // stops before it.
    services::Leaderboard board{folder.path()};
    for (int score = 0; score < 1005; ++score) {
        board.add({"player" + std::to_string(score), score});
    }
    EXPECT_EQ(std::ranges::count(body("read/pipe"), '\n'), 1000);
    EXPECT_THAT(body("read/pipe-get/player0"), testing::EndsWith("|1004"));
}

TEST_F(StandIns, ADamagedFileIsSetAsideAndTheBoardStartsAfresh)
{
    const std::vector<std::function<void(const std::string&)>> damages{
        [](const std::string& file) { std::ofstream{file} << std::string(4096, 'x'); },
        [](const std::string& file) { sqlite::Database{file}.run("CREATE TABLE entries (other)"); },
    };
    for (const auto& damage : damages) {
        const test::TempFolder other;
        damage(other.path() + "/leaderboard.db");
        services::StandIns damaged{other.path(), {"read", "write"}};
        EXPECT_THAT(damaged.answer("/lb/write/add-pipe/ann/1").body, testing::StartsWith("ann|1|"));
        EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
        EXPECT_TRUE(std::filesystem::exists(other.path() + "/leaderboard.db.damaged-1"));
    }
}

TEST_F(StandIns, AFileOutOfReachIsAServerErrorThatDoesNotShowTheCode)
{
    // This works only while no file exists yet, so constructing standIns must not create one. The
    // request path below holds the write code, which the logged error has to leave out.
    std::filesystem::create_directory(folder.path() + "/leaderboard.db");
    EXPECT_EQ(standIns.answer("/lb/write/add-pipe/ann/1").status, 500);
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::Not(testing::HasSubstr("write"))));
}

}  // namespace
