// How the wheel and the memory game show their prize and offer the way out.
#pragma once

#include "platform/gui.h"
#include "scenes/kit/widgets.h"

namespace scenes {

inline constexpr float kPrizeFadeSeconds = 0.4F;

/// Adds a control with a fanfare, a glittering frame over `area` and an empty label "Description" over `words`.
Stage addPrizePanel(const Stage& stage, engine::Rect area, engine::Rect words);

/// Adds a button that is a control, hidden until there is a prize.
gui::Control& addPrizeButton(const Stage& stage, const ButtonLayout& layout);

}  // namespace scenes
