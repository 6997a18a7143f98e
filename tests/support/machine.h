// Playing the slot machine as a player does, for tests that begin or end there.
#pragma once

#include "slots/corvane_slots.h"
#include "support/test_game.h"

namespace test {

using BonusKind = CorvaneSlots::BonusKind;

/// Starts the game in the slot scene with these values stored, past the first run and with no panel to dismiss.
CorvaneSlots& startMachine(TestGame& game, prefs::Values stored = {}, std::uint64_t seed = 1);

/// What the face on the reels wins, by a second and plainer writing of the pay table than the game's.
float referenceWin(int lines, int bet);

/// Presses `button` and runs until the last reel has stopped.
void spin(TestGame& game, std::string_view button = "Spin");

/// Presses the spin button, and lets the reels stop as if they had drawn this face (reel by reel, top row first).
/// Returns as they begin to move.
void beginSpinTo(TestGame& game, const std::array<int, 9>& face, const LinePositions& blanks = {});
void spinTo(TestGame& game, const std::array<int, 9>& face, const LinePositions& blanks = {});

/// Starts the game with 500 coins and a free bonus of that kind due, collects it, and runs until its scene has
/// opened or its chests can be picked.
void enterBonus(TestGame& game, BonusKind kind, std::uint64_t seed = 1);

/// Starts the game, spins until there is a win, and takes that to the card gamble. Gives the amount at stake.
float enterGamble(TestGame& game, std::uint64_t seed = 1);

/// Closes a full-screen advert, if one is showing.
void closeAdvert(TestGame& game);

}  // namespace test
