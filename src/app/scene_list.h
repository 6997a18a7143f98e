/*
 * Offers the scenes by name, and as entries ready to build.
 */
#pragma once

#include "platform/engine/engine.h"
#include "scenes/settings.h"

namespace app {

std::vector<std::string> sceneNames();
std::vector<engine::Scene> sceneList(const scenes::Settings& settings);

}  // namespace app
