#pragma once

#include "platform/engine.h"

namespace scenes {

/// The player's profile, with its displays along the top 50 pixels of the screen.
engine::Template profileTemplate();

}  // namespace scenes
