// Retained controls: components for the objects of a canvas, which raise events by name.
#pragma once

#include "platform/engine.h"
#include "platform/gui/atlas_sprite.h"
#include "platform/gui/control.h"
#include "platform/gui/float_tween.h"
#include "platform/gui/scene_link.h"
#include "platform/gui/wheel.h"

namespace gui {

/// The engine's text is sharp on a canvas and in the world alike, so a label needs nothing more.
using Label = engine::Text;

}  // namespace gui
