/*
 * Keeps the entries in an SQLite table and leaves ranking and formatting to a temporary view, so
 * that reading means fetching finished lines. Every operation goes through one method that opens
 * the file on first use. If the file proves damaged, that method sets it aside and repeats the
 * statement once on a new one.
 */
#include "services/leaderboard.h"

#include "platform/engine/log.h"

namespace services {
namespace {

// Takes the first column and throws if it holds anything but text.
const std::string& textOf(const sqlite::Row& row)
{
    return std::get<std::string>(row.front());
}

// The table persists in the file, but the view belongs to the connection, so each opening makes it
// again.
sqlite::Database open(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    sqlite::Database database{file};
    database.run(R"(
        CREATE TABLE IF NOT EXISTS entries (
            arrival INTEGER PRIMARY KEY,
            name TEXT NOT NULL UNIQUE,
            score INTEGER NOT NULL,
            seconds INTEGER NOT NULL,
            text TEXT NOT NULL,
            date TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP))");
    // Places count from 1 but the printed index from 0, hence `place - 1`.
    database.run(R"(
        CREATE TEMP VIEW ranking (name, place, line) AS
        SELECT name, place, printf('%s|%d|%d|%s|%s|%d', name, score, seconds, text, date, place - 1)
        FROM (SELECT *, row_number() OVER (ORDER BY score DESC, arrival) AS place FROM entries))");
    return database;
}

}  // namespace

std::vector<sqlite::Row> Leaderboard::run(const std::string& sql, std::initializer_list<sqlite::Value> parameters)
{
    try {
        return (database_ ? *database_ : database_.emplace(open(file_))).run(sql, parameters);
    } catch (const sqlite::Error& error) {
        if (!error.meansDamage()) {
            throw;
        }
    }
    // Closes the connection before its file is set aside.
    database_.reset();
    engine::logError("The leaderboard was damaged. It is kept as " + sqlite::setAside(file_) + ", and starts afresh.");
    // Outside the `try`, so a second failure reaches the caller.
    return database_.emplace(open(file_)).run(sql, parameters);
}

void Leaderboard::add(const Entry& entry)
{
    // A replaced entry gets a new arrival and date, so it ranks behind older entries of equal
    // score.
    run("REPLACE INTO entries (name, score, seconds, text) VALUES (?, ?, ?, ?)",
        {entry.name, entry.score, entry.seconds, entry.text});
}

void Leaderboard::remove(const std::string& name)
{
    run("DELETE FROM entries WHERE name = ?", {name});
}

std::string Leaderboard::list()
{
    std::string lines;
    for (const sqlite::Row& row : run("SELECT line FROM ranking ORDER BY place LIMIT ?", {kLongestList})) {
        lines += textOf(row) + '\n';
    }
    return lines;
}

std::string Leaderboard::find(const std::string& name)
{
    const std::vector<sqlite::Row> rows = run("SELECT line FROM ranking WHERE name = ?", {name});
    return rows.empty() ? "" : textOf(rows.front());
}

}  // namespace services
