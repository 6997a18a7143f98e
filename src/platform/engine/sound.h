#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/component.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Where sound ends up. This base is the silent device: the game behaves the same with or without one.
class SoundDevice {
public:
    /// One playing of a clip; 0 for one that is not heard.
    using Voice = std::uint64_t;

    virtual ~SoundDevice() = default;

    virtual Voice play(const SoundClip& /*clip*/, float /*volume*/, bool /*loops*/) { return 0; }
    // These two ignore a voice that has ended.
    virtual void setVolume(Voice /*voice*/, float /*volume*/) {}
    virtual void stop(Voice /*voice*/) {}
    virtual void setPaused(bool /*paused*/) {}
};

/// Plays clips until they end, it is stopped or it is destroyed. Whether it is playing follows from the
/// game's clock and not from the device, so that a replay comes out the same.
class SoundSource final : public Component {
public:
    enum class Rolloff { Inverse, Linear };

    explicit SoundSource(const SoundClip* sound = nullptr, float loudness = 1) : clip(sound), volume_(loudness) {}
    ~SoundSource() override;

    const SoundClip* clip;
    bool loop = false;
    /// Starts by itself in its first frame.
    bool playsAtStart = false;
    /// At 0 it is as loud everywhere; at 1 it fades by `rolloff` with its distance from the main camera.
    float spatialBlend = 0;
    Rolloff rolloff = Rolloff::Inverse;

    /// Plays `clip` from its start, in place of all that was sounding.
    void play();
    /// Plays a clip once, over whatever is sounding.
    void playOnce(const SoundClip* sound);
    void stop();
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    struct Sounding {
        SoundDevice::Voice voice = 0;
        double endTime = 0;
    };

    void onFirstFrame() override;
    void start(const SoundClip* sound, bool loops);
    float gain() const;

    float volume_;
    std::vector<Sounding> sounding_;
};

/// Plays a clip to its end whatever becomes of the scene; for the click of a button that leaves it.
void playSound(const SoundClip* clip);

}  // namespace engine
