#pragma once

#include "platform/sqlite.h"

#include <filesystem>
#include <optional>

namespace services {

/// The stand-in leaderboard's entries, best first, and of equal scores the older first. An entry is written as
/// name|score|seconds|text|date|index. A damaged file is set aside with an error line; every other failure throws.
class Leaderboard {
public:
    static constexpr int kLongestList = 1000;

    struct Entry {
        std::string name;
        int score = 0;
        int seconds = 0;
        std::string text{};
    };

    /// Touches `folder` only once it is used.
    explicit Leaderboard(const std::filesystem::path& folder) : file_(folder / "leaderboard.db") {}

    /// Replaces an entry of the same name.
    void add(const Entry& entry);
    void remove(const std::string& name);
    /// The best entries, one a line.
    std::string list();
    /// Empty if nobody holds the name.
    std::string find(const std::string& name);

private:
    std::vector<sqlite::Row> run(const std::string& sql, std::initializer_list<sqlite::Value> parameters);

    std::filesystem::path file_;
    std::optional<sqlite::Database> database_;
};

}  // namespace services
