#pragma once

#include "platform/desktop/subsystem.h"
#include "platform/engine/sound.h"

#include <array>
#include <memory>
#include <optional>

struct Mix_Chunk;

namespace desktop {

/// The computer's sound output. It is silent until it is opened, and stays so where there is no device.
class Speakers final : public engine::SoundDevice {
public:
    Speakers() = default;
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override;

    void open();

    Voice play(const engine::SoundClip& clip, float volume, bool loops) override;
    void setVolume(Voice voice, float volume) override;
    void stop(Voice voice) override;
    void setPaused(bool paused) override;

private:
    struct Unloader {
        void operator()(Mix_Chunk* samples) const;
    };

    /// Samples are read at each play and kept only while they sound; the system's file cache makes that cheap.
    struct Channel {
        Voice voice = 0;
        std::unique_ptr<Mix_Chunk, Unloader> samples;
    };

    std::optional<int> channelOf(Voice voice) const;

    std::optional<Subsystem> audio_;
    bool isOpen_ = false;
    std::array<Channel, 24> channels_{};
    Voice lastVoice_ = 0;
};

}  // namespace desktop
