#pragma once

#include "bonus/race/game.h"
#include "scenes/kit/stage.h"

namespace scenes::race {

/// Adds the six horses to the course and a button for each to `buttons`, and gives them to `game`.
void addRunners(const Stage& course, const Stage& buttons, Game& game, TrackManager& track);

}  // namespace scenes::race
