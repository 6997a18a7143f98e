// Each of these makes one scene's objects in engine::world().
#pragma once

#include "scenes/settings.h"

namespace scenes {

void buildDice(const Settings& settings);
void buildHorseRace(const Settings& settings);
void buildLeaderboard(const Settings& settings);
void buildLoading(const Settings& settings);
void buildLobby(const Settings& settings);
void buildPlumtide(const Settings& settings);
void buildBlackjack(const Settings& settings);
void buildMemory(const Settings& settings);
void buildWheel(const Settings& settings);

}  // namespace scenes
