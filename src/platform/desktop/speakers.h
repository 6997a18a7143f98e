#pragma once

#include "platform/desktop/subsystem.h"
#include "platform/engine/sound.h"

#include <array>
#include <map>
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
    Mix_Chunk* samplesOf(const engine::SoundClip& clip);
    std::optional<int> channelOf(Voice voice) const;

    std::optional<Subsystem> audio_;
    bool isOpen_ = false;
    std::map<std::string, Mix_Chunk*> samples_;
    std::array<Voice, 24> channels_{};  // the voice that each channel played last
    Voice lastVoice_ = 0;
};

}  // namespace desktop
