#pragma once

#include "platform/engine.h"

namespace scenes {

/// A glossy red die with rounded edges and an ink outline, which casts a soft shadow on the plane y = 0.
/// `size` is the length of its edge, and `light` the direction in which the main light shines.
engine::Template redDie(float size, engine::Vec3 light);

/// The drawing order of a die's shadow; the die itself has 0.
inline constexpr int kShadowOrder = -1;

}  // namespace scenes
