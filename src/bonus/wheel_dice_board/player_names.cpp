/*
 * Keeps one name for each board in the preferences. The first board uses a plain key and later
 * ones a key of their own, so a name stored without a board is still found.
 */
#include "bonus/wheel_dice_board/player_names.h"

#include "platform/prefs.h"

namespace player_names {
namespace {

/// The name on the first board that accepted one, and which board that was.
constexpr const char* kNameKey = "playerName";
constexpr const char* kFirstBoardKey = "playerNameBoard";

std::string keyFor(const std::string& board)
{
    const std::string first = prefs::store().getString(kFirstBoardKey);
    // If the first board is "A", then "A" uses "playerName" and "B" uses "playerName@B". With no
    // first board noted, each board gets the plain key.
    return first.empty() || first == board ? kNameKey : kNameKey + ("@" + board);
}

}  // namespace

std::string boardAt(const std::string& address, const std::string& publicCode)
{
    return address + publicCode;
}

std::string on(const std::string& board)
{
    return prefs::store().getString(keyFor(board));
}

void keep(const std::string& board, const std::string& name)
{
    const std::string key = keyFor(board);
    prefs::store().setString(key, name);
    // The plain key is chosen only for the first board, or for the one that becomes it here.
    if (key == kNameKey) {
        prefs::store().setString(kFirstBoardKey, board);
    }
}

std::optional<std::string> unplaced()
{
    const std::string name = prefs::store().getString(kNameKey);
    return !name.empty() && prefs::store().getString(kFirstBoardKey).empty() ? std::optional{name} : std::nullopt;
}

}  // namespace player_names
