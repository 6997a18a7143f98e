#pragma once

#include "platform/engine.h"
#include "scenes/settings.h"

#include <functional>

namespace scenes {

/// The order of the panel's canvas, which puts it above a scene's ordinary panels.
inline constexpr int kConsentOrder = 10;

/// Adds a consent step to the scene, and gives its panel. The scene must have the profile by its first frame.
engine::Object& addConsent(const Settings& settings, std::function<void()> openPrivacyPage);

}  // namespace scenes
