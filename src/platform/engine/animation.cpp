/*
 * Shapes and plays motion over time. A curve finds the two keys around a time and blends their
 * values through ease(), while an animator advances its own clock each animation step and hands it
 * to the current clip's pose function. What plays is kept as an index into clips, so reordering or
 * removing clips during play changes what it refers to.
 */
#include "platform/engine/animation.h"

#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ease(Ease shape, float fraction)
{
    constexpr float kOvershoot = 1.7F;
    const float t = clamp01(fraction);
    const float rest = 1 - t;
    switch (shape) {
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1 - rest * rest;
    case Ease::InOut:
        return t * t * (3 - 2 * t);
    case Ease::Back:
        // Starts at 0 and ends at 1 but passes 1 on the way: at half time it is 1 - 0.25 * (2.7 *
        // 0.5 - 1.7), about 1.09.
        return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
    }
    return t;
}

float Curve::operator()(float time) const
{
    // Needs keys in ascending time. At a key's exact time this finds the one after it, so the
    // divisor below is above 0 even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) {
        return next->value;
    }
    const Key& last = *std::prev(next);
    if (next == keys_.end()) {
        return last.value;
    }
    return std::lerp(last.value, next->value, ease(next->approach, (time - last.time) / (next->time - last.time)));
}

Animator::Animator(Clip automatic) : clips{std::move(automatic)}, automatic_(true) {}

bool Animator::has(std::string_view name) const
{
    return std::ranges::find(clips, name, &Clip::name) != clips.end();
}

void Animator::play(std::string_view name)
{
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end()) {
        logError("There is no animation clip \"" + std::string{name} + "\".");
        return;
    }
    playing_ = clip - clips.begin();
    time_ = 0;
    // Shows the first pose at once instead of waiting for the next animation step.
    clip->pose(object(), 0);
}

void Animator::onActivate()
{
    if (automatic_) {
        play(clips.front().name);
    }
}

void Animator::onAnimate()
{
    if (!playing_) {
        return;
    }
    const Clip& clip = clips[*playing_];
    time_ += frameTime() * speed;
    if (clip.loops) {
        // Keeps the surplus: a clip of 2 seconds that reaches 2.3 goes on from 0.3.
        time_ = std::fmod(time_, clip.seconds);
    } else if (time_ >= clip.seconds) {
        time_ = clip.seconds;
        // Only the index is dropped; `clip` still refers to the element, so the final pose below
        // is applied.
        playing_.reset();
    }
    clip.pose(object(), time_);
}

}  // namespace engine
