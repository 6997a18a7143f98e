#pragma once

#include "platform/prefs.h"
#include "platform/sqlite.h"

#include <cstdio>
#include <filesystem>

namespace prefs {

/// The store's side on the disk. It reports its failures to the log, and the game plays on.
class File {
public:
    /// Takes the folder for this game alone, and reads what it holds into `values`.
    File(const std::filesystem::path& folder, Values& values);

    /// Writes the values of `keys` as one transaction. False if that failed.
    bool write(const Values& values, const std::set<std::string, std::less<>>& keys, bool sync);

private:
    void lock(const std::filesystem::path& folder);
    Values open();
    void setAside();
    void reportFailure(const std::string& reason);

    std::filesystem::path path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_{nullptr, &std::fclose};
    std::optional<sqlite::Database> database_;
    bool failing_ = false;
};

}  // namespace prefs
