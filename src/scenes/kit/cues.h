// Lets a scene's decoration answer the game, without the game knowing of it.
#pragma once

#include "platform/engine.h"

namespace scenes {

/// Runs `step` in every frame, after the game has had its turn, for as long as `owner` is active.
void everyFrame(engine::Object& owner, std::function<void()> step);

/// Keeps `shown` active exactly while `condition` holds. Its parent does the watching.
void showWhile(engine::Object& shown, std::function<bool()> condition);

/// Plays a sound whenever `owner`, which starts inactive, is activated.
void soundOnShow(engine::Object& owner, std::string_view name);

}  // namespace scenes
