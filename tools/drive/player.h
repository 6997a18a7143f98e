// A sensible player, for whole-game tests and benchmarks. It goes by what is on the screen.
#pragma once

#include "drive/driver.h"

namespace drive {

/// Does one thing that leads back to the idle slot machine: dismisses what is in the way, plays on in a bonus, or
/// waits a little. False, having done nothing, if the machine is ready for a spin.
bool stepTowardsMachine(Driver& driver);

/// Plays on until the machine is ready for a spin. False if a minute of that is not enough.
[[nodiscard]] bool returnToMachine(Driver& driver);

/// Gets a spin going from wherever the game is, lowering the stake or taking free coins if it has to.
[[nodiscard]] bool startSpin(Driver& driver);

/// Lets the free bonus fall due, collects it, and waits out its intro.
[[nodiscard]] bool startBonus(Driver& driver);

}  // namespace drive
