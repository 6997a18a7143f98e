/*
 * Wraps an SQLite connection and turns its result codes into Error, with a mark for those that
 * mean damage. The constructor sets up the connection and refuses a file that fails the check,
 * after which a caller can close it and call setAside() to make room for a new one. Statements
 * pass through run(), which prepares each SQL text once, binds, steps and resets it; transaction()
 * and sync() build on that.
 */
#include "platform/sqlite.h"

#include <sqlite3.h>

#include <filesystem>

namespace sqlite {
namespace {

constexpr int kBusyMilliseconds = 1000;

// Takes only codes for which success is SQLITE_OK. SQLITE_ROW and SQLITE_DONE from a step would
// throw.
void check(int result)
{
    if (result != SQLITE_OK) {
        // Our statements are constants, so a plain error means that the tables are not ours.
        throw Error(sqlite3_errstr(result),
                    result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
    }
}

int bind(sqlite3_stmt* statement, int index, const Value& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        // The null destructor tells SQLite not to copy the text, so it must outlive the steps of
        // the statement.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), nullptr, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

Value column(sqlite3_stmt* statement, int index)
{
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
        // The text is fetched before its size, as fetching may convert the encoding and so change
        // the number of bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return std::string(text, sqlite3_column_bytes(statement, index));
    }
    default:
        return {};
    }
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements. statements_ is declared
    // after connection_, so it is destroyed first.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const std::string& file)
{
    // The log is made only once the file has a header. SQLite would take this for a new file, and delete the log.
    if (std::filesystem::exists(file + "-wal") && std::filesystem::is_regular_file(file) &&
        std::filesystem::is_empty(file)) {
        throw Error("the file has been emptied", true);
    }
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // A failed open can still give a connection, so it gets its owner before check() may throw.
    connection_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Closing must not write: a file that has turned out to be damaged is to be kept as it was found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // In WAL mode this makes checkpoints wait for the disk, but not commits.
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA journal_mode = WAL");
    // The argument stops the check at the first problem. A whole file gives a single row, "ok".
    if (run("PRAGMA quick_check(1)") != std::vector<Row>{{"ok"}}) {
        throw Error("the integrity check failed", true);
    }
}

sqlite3_stmt* Database::prepared(const std::string& sql)
{
    // A failed preparation leaves an empty entry behind, which the next call tries to fill again.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* made = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &made, nullptr));
        statement.reset(made);
    }
    return statement.get();
}

std::vector<Row> Database::run(const std::string& sql, std::initializer_list<Value> parameters)
{
    sqlite3_stmt* statement = prepared(sql);
    int index = 0;
    for (const Value& parameter : parameters) {
        // Parameters count from 1 but columns from 0: a key and its value bind as 1 and 2, and are
        // read as 0 and 1.
        check(bind(statement, ++index, parameter));
    }
    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            row.push_back(column(statement, i));
        }
    }
    const int result = sqlite3_reset(statement);  // repeats the failure of the last step, if there was one
    // Bound text points into the caller's parameters, so it is let go before check() can throw.
    sqlite3_clear_bindings(statement);
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& writes)
{
    // Takes the write lock at the start, so a wait or a refusal comes before any of the writes.
    run("BEGIN IMMEDIATE");
    try {
        writes();
        run("COMMIT");
    } catch (...) {
        // Runs outside run() and ignores its result, so that the first failure is the one that is
        // thrown on.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::sync()
{
    // Moves the log into the database file, waits for the disk and empties the log.
    run("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string setAside(const std::string& file)
{
    std::string aside;
    // Looks for the first free name: where ".damaged-1" exists, it takes ".damaged-2".
    for (int attempt = 1; aside.empty() || std::filesystem::exists(aside); ++attempt) {
        aside = file + ".damaged-" + std::to_string(attempt);
    }
    // SQLite finds the log by the database's name. It may hold commits that the file lacks, and
    // must not be left for the new database.
    for (const char* companion : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + companion)) {
            std::filesystem::rename(file + companion, aside + companion);
        }
    }
    return aside;
}

}  // namespace sqlite
