#pragma once

#include "scenes/settings.h"

namespace scenes {

/// Gives the scene a consent step and its panel. The scene must have the profile by its first frame.
void addConsent(const Settings& settings);

}  // namespace scenes
