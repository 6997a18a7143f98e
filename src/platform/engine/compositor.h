#pragma once

#include "platform/engine/draw_list.h"

namespace engine {

/// Fills `list` with the frame as it stands: the cameras, the canvases, what the GUI steps drew, the overlays.
void composeFrame(DrawList& list, const DrawList& gui);

}  // namespace engine
