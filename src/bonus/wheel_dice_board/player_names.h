// The player's name on each leaderboard. A name counts only on the board that accepted it: on another it may be
// somebody else's, and submitting under it would replace their entry.
#pragma once

#include <optional>
#include <string>

namespace player_names {

/// What a board is known by in the store.
std::string boardAt(const std::string& address, const std::string& publicCode);

/// Empty if the player has no name there. An unplaced name counts on any board.
std::string on(const std::string& board);
/// Notes that `board` has accepted `name`.
void keep(const std::string& board, const std::string& name);

/// The name of an older profile, which does not say what board accepted it.
std::optional<std::string> unplaced();

}  // namespace player_names
