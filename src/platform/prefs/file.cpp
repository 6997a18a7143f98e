/*
 * Loads the preferences from an SQLite file and writes changed keys back to it. The constructor
 * takes the folder's lock before it opens the database, as setting a damaged file aside would pull
 * it from under another running game. Later calls to write() use the connection that open() left
 * in database_. Database errors end in reportFailure(), which logs the first of a run of failures
 * and keeps quiet until a write succeeds.
 */
#include "platform/prefs/file.h"

#include "platform/engine/log.h"
#include "platform/engine/math.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <utility>

namespace prefs {
namespace {

sqlite::Value toColumn(const Value& value)
{
    if (const auto* integer = std::get_if<int>(&value)) {
        return std::int64_t{*integer};
    }
    if (const auto* real = std::get_if<float>(&value)) {
        // A double holds every finite float exactly, so fromColumn() gets the same number back.
        return double{*real};
    }
    return std::get<std::string>(value);
}

Value fromColumn(const sqlite::Value& column)
{
    if (const auto* integer = std::get_if<std::int64_t>(&column)) {
        return engine::saturateToInt(static_cast<double>(*integer));
    }
    if (const auto* real = std::get_if<double>(&column)) {
        return static_cast<float>(*real);
    }
    // A column that is neither a number nor text, such as a null, reads as an empty string.
    const auto* text = std::get_if<std::string>(&column);
    return text != nullptr ? *text : std::string{};
}

}  // namespace

File::File(const std::filesystem::path& folder, Values& values) : path_(folder / "profile.db")
{
    try {
        std::filesystem::create_directories(folder);
        lock(folder);
        try {
            // Assigned only once open() has read all rows, so a failure halfway leaves `values` as
            // it was.
            values = open();
        } catch (const sqlite::Error& error) {
            if (!error.meansDamage()) {
                throw;
            }
            setAside();
            values = open();
        }
    } catch (const sqlite::Error& error) {
        // open() can fail with the connection already made. Without one, write() returns false for
        // the rest of the run.
        database_.reset();
        reportFailure(error.what());
    } catch (const std::filesystem::filesystem_error& error) {
        reportFailure(error.code().message());
    }
}

void File::lock(const std::filesystem::path& folder)
{
    // The lock is on the folder itself, and the system lifts it when the process ends in whatever way.
    lock_.reset(std::fopen(folder.c_str(), "re"));
    // Only a lock held elsewhere ends the game. If the folder cannot be opened or locked for
    // another reason, it goes on without the lock.
    if (lock_ && flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw engine::FatalError(fmt::format("The game is already running with the data folder {}.", folder.string()));
    }
}

Values File::open()
{
    database_.emplace(path_);
    // The value column has no type, so SQLite stores integers, reals and text as they are bound,
    // and the kind of a preference survives.
    database_->run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    Values values;
    for (const sqlite::Row& row : database_->run("SELECT key, value FROM prefs")) {
        if (const auto* key = std::get_if<std::string>(&row.front())) {
            values.emplace(*key, fromColumn(row.back()));
        }
    }
    return values;
}

void File::setAside()
{
    // The connection must be closed before the file is renamed.
    database_.reset();
    const std::string aside = sqlite::setAside(path_);
    engine::logError(fmt::format("The profile was damaged. It is kept as {}, and the game starts afresh.", aside));
}

bool File::write(const Values& values, const std::set<std::string, std::less<>>& keys, bool sync)
{
    if (!database_) {
        return false;
    }
    try {
        database_->transaction([&] {
            for (const std::string& key : keys) {
                // Each key must be present in `values`: at() throws otherwise, and not an
                // sqlite::Error that is caught below.
                database_->run("REPLACE INTO prefs VALUES (?, ?)", {key, toColumn(values.at(key))});
            }
        });
        if (sync) {
            database_->sync();
        }
        failing_ = false;
    } catch (const sqlite::Error& error) {
        reportFailure(error.what());
    }
    return !failing_;
}

void File::reportFailure(const std::string& reason)
{
    if (!std::exchange(failing_, true)) {
        engine::logError(fmt::format("Cannot write {} ({}). The game goes on without saving.", path_.string(), reason));
    }
}

}  // namespace prefs
