// Playing the leaderboard scene as a player does.
#pragma once

#include "support/test_game.h"

namespace test {

/// Starts the game in the leaderboard scene with that balance. Without `services` the built-in stand-ins answer.
void visitLeaderboard(TestGame& game, float coins, const std::string& services = "");

/// Runs until the scene has all its replies.
void waitForRanking(TestGame& game);

/// Types `name` over what is in the field, and presses the save button.
void saveAs(TestGame& game, const std::string& name);

/// The texts on the screen, each followed by a '|'.
std::string screenText(TestGame& game);

}  // namespace test
