// Small movements that give a scene life. The clips are for engine::Animator.
#pragma once

#include "scenes/kit/stage.h"

namespace scenes {

/// Grows and fades into view, with a little overshoot.
engine::Clip popIn();
/// Swells by `amount` of its size and back, for ever.
engine::Clip pulse(float amount, float seconds);
/// Turns about z, for ever.
engine::Clip revolve(float seconds);
/// Shows `frames` in turn on the object's sprite renderer, for ever.
engine::Clip flipBook(std::string name, std::vector<engine::Image> frames, float seconds);

/// The frames of a particle that is a coin.
std::vector<engine::Sprite> spinningCoin(const Stage& stage);

/// Lets fireflies drift about in `area`.
engine::ParticleSystem& addFireflies(const Stage& stage, engine::Rect area);
/// Lets glints come and go in `area`.
void addGlints(const Stage& stage, engine::Rect area, float perSecond);

}  // namespace scenes
