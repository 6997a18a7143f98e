#pragma once

#include "scenes/settings.h"

#include <functional>

namespace scenes {

/// The order of the panel's canvas, which puts it above a scene's ordinary panels.
inline constexpr int kConsentOrder = 10;

/// Gives the scene a consent step and its panel. The scene must have the profile by its first frame.
void addConsent(const Settings& settings, std::function<void()> openPrivacyPage);

}  // namespace scenes
