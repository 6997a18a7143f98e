/*
 * Each clip is a name, a length, a loop flag and a function that writes the animated object's
 * properties straight from the clip's time, with its settings captured by value. The particle
 * helpers take design pixels and let the stage convert them, so they work on a canvas and on a
 * plane before a camera alike.
 */
#include "scenes/kit/motion.h"

#include "scenes/kit/style.h"

namespace scenes {

using namespace engine;

Clip popIn()
{
    constexpr float kSeconds = 0.25F;
    return {"PopIn", kSeconds, false, [](Object& object, float time) {
                // The scale ends at 1. The opacity's factor reaches 1 at 0.125 s, so the fade is
                // done half way through the growth.
                object.localScale = Vec3{0.7F + 0.3F * ease(Ease::Back, time / kSeconds)};
                object.opacity = interpolate(0.3F, 1.0F, 2 * time / kSeconds);
            }};
}

Clip pulse(float amount, float seconds)
{
    // Starts and ends at 1, so the loop has no jump. An amount of 0.05 over 0.9 s peaks at 1.05
    // after 0.45 s.
    const Curve size{{0, 1}, {seconds / 2, 1 + amount}, {seconds, 1}};
    return {"Pulse", seconds, true, [size](Object& object, float time) { object.localScale = Vec3{size(time)}; }};
}

Clip revolve(float seconds)
{
    return {"Revolve", seconds, true,
            [seconds](Object& object, float time) { object.localRotation = eulerAngles(0, 0, 360 * time / seconds); }};
}

Clip flipBook(std::string name, std::vector<Image> frames, float seconds)
{
    return {std::move(name), seconds, true, [frames = std::move(frames), seconds](Object& object, float time) {
                // With 8 frames over 2 s, a time of 0.5 gives frame 2. A time equal to `seconds`
                // gives 8, which the remainder wraps to 0. `frames` must not be empty, since the
                // remainder divides by its size.
                const auto frame = static_cast<std::size_t>(time / seconds * static_cast<float>(frames.size()));
                object.require<SpriteRenderer>().sprite.image = frames.at(frame % frames.size());
            }};
}

std::vector<Sprite> spinningCoin(const Stage& stage)
{
    std::vector<Sprite> frames;
    for (const Image& cell : image("common/coin").cells(6)) {
        frames.push_back(stage.sprite(cell));
    }
    return frames;
}

ParticleSystem& addFireflies(const Stage& stage, Rect area)
{
    // Half the area, because positions spread to both sides of its centre: an area of 440 by 320
    // reaches 220 and 160 pixels each way.
    const Vec2 reach = stage.toUnits(area.size() / 2.0F);
    const Vec2 drift = stage.toUnits({14, 10});
    return stage.particles("Fireflies", area.centre(),
                           {.frames = {stage.sprite(image("common/glow"))},
                            .perSecond = 4,
                            .burst = 8,
                            .position = {-reach, reach},
                            .velocity = {-drift, drift},
                            .seconds = {2, 4.5F},
                            .scale = {0.12F, 0.3F},
                            .color = kPaleGold,
                            .fadeIn = 0.3F,
                            .fadeOut = 0.5F});
}

void addGlints(const Stage& stage, Rect area, float perSecond)
{
    const Vec2 reach = stage.toUnits(area.size() / 2.0F);
    stage.particles("Glints", area.centre(),
                    {.frames = {stage.sprite(image("common/sparkle"))},
                     .perSecond = perSecond,
                     .position = {-reach, reach},
                     .seconds = {0.5F, 0.9F},
                     .scale = {0.5F, 1.1F},
                     .spin = {-90, 90},
                     .fadeIn = 0.4F,
                     .fadeOut = 0.6F});
}

}  // namespace scenes
