/*
 * Answers reads from a map in memory and gathers the keys that were set until commit() hands them
 * to the File. A key set several times between commits is written once, with its last value.
 */
#include "platform/prefs.h"

#include "platform/prefs/file.h"

#include <utility>

namespace prefs {
namespace {

// Null when the key is absent and also when its value is of another kind.
template <class T>
const T* lookUp(const Values& values, std::string_view key)
{
    const auto found = values.find(key);
    return found != values.end() ? std::get_if<T>(&found->second) : nullptr;
}

}  // namespace

// values_ is declared before file_, so it already exists when File fills it.
Store::Store(const std::string& folder) : file_(std::make_unique<File>(folder, values_)) {}

// Defined here, where File is complete, as unique_ptr needs that to delete it. It does not commit.
Store::~Store() = default;

int Store::getInt(std::string_view key) const
{
    const int* value = lookUp<int>(values_, key);
    return value != nullptr ? *value : 0;
}

std::optional<float> Store::findFloat(std::string_view key) const
{
    if (const auto* value = lookUp<float>(values_, key)) {
        return *value;
    }
    // An integer 3 reads as 3.0 here, whereas getInt() gives 0 for a float.
    const int* whole = lookUp<int>(values_, key);
    return whole != nullptr ? std::optional{static_cast<float>(*whole)} : std::nullopt;
}

std::string Store::getString(std::string_view key) const
{
    const auto* value = lookUp<std::string>(values_, key);
    return value != nullptr ? *value : std::string{};
}

void Store::set(std::string_view key, Value value)
{
    values_.insert_or_assign(std::string{key}, std::move(value));
    unwritten_.emplace(key);
    changed_ = true;
}

void Store::commit()
{
    // A requested sync goes ahead even with no new keys, since earlier commits may not have
    // reached the disk.
    const bool sync = std::exchange(syncRequested_, false);
    // After a failure the keys stay unwritten, and go with the next change.
    if ((std::exchange(changed_, false) || sync) && file_->write(values_, unwritten_, sync)) {
        unwritten_.clear();
    }
}

}  // namespace prefs
