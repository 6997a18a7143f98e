/*
 * Plays clips for a source and remembers each voice with its expected end in game time, so that
 * the source can stop them, change their volume or tell whether one still sounds. The device is
 * not asked whether a voice has ended.
 */
#include "platform/engine/sound.h"

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kSilentDistance = 500;

SoundDevice& device()
{
    return Engine::current().soundDevice();
}

}  // namespace

SoundSource::~SoundSource()
{
    stop();
}

void SoundSource::onFirstFrame()
{
    if (playsAtStart) {
        play();
    }
}

void SoundSource::play()
{
    // Replaces whatever this source is sounding, whereas playOnce adds a voice on top.
    stop();
    start(clip, loop);
}

void SoundSource::playOnce(const SoundClip* sound)
{
    start(sound, false);
}

void SoundSource::start(const SoundClip* sound, bool loops)
{
    if (sound == nullptr) {
        return;
    }
    const double now = timeSinceStart();
    std::erase_if(sounding_, [now](const Sounding& one) { return one.endTime <= now; });
    // A loop ends at infinity, so it is never pruned as finished and lasts until stop.
    sounding_.push_back(
        {device().play(*sound, gain(), loops), loops ? std::numeric_limits<double>::infinity() : now + sound->seconds});
}

void SoundSource::stop()
{
    for (const Sounding& one : sounding_) {
        device().stop(one.voice);
    }
    sounding_.clear();
}

bool SoundSource::isPlaying() const
{
    return std::ranges::any_of(sounding_, [](const Sounding& one) { return one.endTime > timeSinceStart(); });
}

void SoundSource::setVolume(float volume)
{
    volume_ = volume;
    for (const Sounding& one : sounding_) {
        device().setVolume(one.voice, gain());
    }
}

// Worked out only when a sound starts or the volume is set; moving the source or the camera does
// not change a voice by itself.
float SoundSource::gain() const
{
    const Camera* listener = spatialBlend > 0 ? Camera::main() : nullptr;
    if (listener == nullptr) {
        return volume_;
    }
    const float distance = glm::distance(object().position(), listener->object().position());
    // At a distance of 125, Linear gives 0.75 and the other curve 0.008; the floor of 1 keeps that
    // curve from exceeding full volume up close.
    const float heard =
        rolloff == Rolloff::Linear ? clamp01(1 - distance / kSilentDistance) : 1 / std::max(distance, 1.0F);
    return volume_ * interpolate(1.0F, heard, spatialBlend);
}

void playSound(const SoundClip* clip)
{
    if (clip != nullptr) {
        device().play(*clip, 1, false);
    }
}

}  // namespace engine
