// How game code reaches the engine that is running it.
#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/math.h"

#include <string_view>

namespace engine {

class Host;
class Input;
class Random;
class World;

World& world();
Input& input();
Host& host();
/// The generator behind every outcome of the game.
Random& rng();

/// Seconds since the last frame: above 0, and capped.
float frameTime();
/// Seconds of game time; pauses do not count.
double timeSinceStart();
void capFrameRate(int framesPerSecond);

/// In pixels, without the bars of a window that has other proportions.
Vec2 screenSize();
/// Screen pixels to a design pixel.
Vec2 designToScreen();

/// The picture assets/art/<name>.svg.
Image image(std::string_view name);
/// The sound assets/sound/<name>.recipe.
const SoundClip* sound(std::string_view name);

/// Replaces the scene before the next frame. Of several requests in one frame the first holds.
void loadScene(std::string_view name);
/// Ends the game after this frame, by way of the quit steps.
void requestQuit();

}  // namespace engine
