#include "services/leaderboard.h"

namespace services {
namespace {

std::string fileIn(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    return folder / "leaderboard.db";
}

const std::string& textOf(const sqlite::Row& row)
{
    return std::get<std::string>(row.front());
}

}  // namespace

Leaderboard::Leaderboard(const std::filesystem::path& folder) : database_(fileIn(folder))
{
    database_.run(R"(
        CREATE TABLE IF NOT EXISTS entries (
            arrival INTEGER PRIMARY KEY,
            name TEXT NOT NULL UNIQUE,
            score INTEGER NOT NULL,
            seconds INTEGER NOT NULL,
            text TEXT NOT NULL,
            date TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP))");
    database_.run(R"(
        CREATE TEMP VIEW ranking (name, place, line) AS
        SELECT name, place, printf('%s|%d|%d|%s|%s|%d', name, score, seconds, text, date, place - 1)
        FROM (SELECT *, row_number() OVER (ORDER BY score DESC, arrival) AS place FROM entries))");
}

void Leaderboard::add(const Entry& entry)
{
    database_.run("REPLACE INTO entries (name, score, seconds, text) VALUES (?, ?, ?, ?)",
                  {entry.name, entry.score, entry.seconds, entry.text});
}

void Leaderboard::remove(const std::string& name)
{
    database_.run("DELETE FROM entries WHERE name = ?", {name});
}

std::string Leaderboard::list()
{
    std::string lines;
    for (const sqlite::Row& row : database_.run("SELECT line FROM ranking ORDER BY place LIMIT ?", {kLongestList})) {
        lines += textOf(row) + '\n';
    }
    return lines;
}

std::string Leaderboard::find(const std::string& name)
{
    const std::vector<sqlite::Row> rows = database_.run("SELECT line FROM ranking WHERE name = ?", {name});
    return rows.empty() ? "" : textOf(rows.front());
}

}  // namespace services
