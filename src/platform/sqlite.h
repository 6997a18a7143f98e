// A thin layer over SQLite for the preference store and the stand-in leaderboard.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlite {

using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Row = std::vector<Value>;

class Error : public std::runtime_error {
public:
    Error(const std::string& what, bool damaged) : std::runtime_error(what), damaged_(damaged) {}

    /// The file is not the database that it should be, as opposed to being out of reach.
    bool meansDamage() const { return damaged_; }

private:
    bool damaged_;
};

/// Every failure throws Error.
class Database {
public:
    /// Opens or makes a file, and checks that it is whole. It is in WAL mode: a commit survives the death of the
    /// process without waiting for the disk.
    explicit Database(const std::string& file);

    /// Runs one statement with its `?` parameters bound, and gives its rows.
    std::vector<Row> run(const std::string& sql, std::initializer_list<Value> parameters = {});
    /// Stores all that `writes` runs, or none of it.
    void transaction(const std::function<void()>& writes);
    /// Waits until all commits are on the disk.
    void sync();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const std::string& sql);

    std::unique_ptr<sqlite3, Closer> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

/// Renames a damaged database, which nothing may have open, so that a new one can take its place. Gives the new name.
std::string setAside(const std::string& file);

}  // namespace sqlite
