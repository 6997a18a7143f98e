#pragma once

#include "platform/gui.h"

/// The way out of the wheel's scene.
class LoadLevelButton final : public gui::SceneLink {};
