// The preference store: integers, floats and strings by key, kept in the player's data folder.
#pragma once

#include "platform/engine/current.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace prefs {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

class File;

/// Reads come from memory. Writes reach the file together at the next commit(), which ends every frame, so
/// a kill loses nothing of an earlier frame and never leaves half of one.
class Store final : public engine::Current<Store> {
public:
    /// A damaged file is set aside, and a folder that cannot be written is played without; both with an error
    /// line. Throws engine::FatalError if another game is using the folder.
    explicit Store(const std::string& folder);
    ~Store();

    bool has(std::string_view key) const { return values_.contains(key); }

    // A key that is absent or of another kind reads as zero or empty.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const { return findFloat(key).value_or(0); }
    std::string getString(std::string_view key) const;
    /// None for a key that is absent or is no number.
    std::optional<float> findFloat(std::string_view key) const;

    void set(std::string_view key, Value value);
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    /// Makes the next commit wait for the disk, so that it survives a power cut too.
    void save() { syncRequested_ = true; }
    void commit();

    const Values& all() const { return values_; }

private:
    Values values_;
    std::set<std::string, std::less<>> unwritten_;
    std::unique_ptr<File> file_;
    bool changed_ = false;
    bool syncRequested_ = false;
};

inline Store& store()
{
    return Store::current();
}

}  // namespace prefs
