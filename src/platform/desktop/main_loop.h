#pragma once

#include "platform/desktop/window.h"
#include "platform/engine/engine.h"

namespace desktop {

/// From now on SIGINT, SIGTERM and SIGHUP end the main loop as closing the window does.
void catchQuitSignals();

/// Plays in the window until the game or the player quits, or `frameLimit` frames have been shown, and then
/// runs the quit steps.
void runMainLoop(engine::Engine& engine, Window& window, std::optional<int> frameLimit);

}  // namespace desktop
