/*
 * Plays sound clips on SDL_mixer's channels. play() loads a clip into a free channel and returns a
 * voice number, by which setVolume() and stop() find the channel again as long as it still belongs
 * to that voice. Without an open device play() returns 0, a voice that no sound has, and the other
 * calls do nothing.
 */
#include "platform/desktop/speakers.h"

#include "platform/engine/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Leaves room for several sounds at once without clipping.
constexpr float kMasterVolume = 0.55F;

int mixerVolume(float volume)
{
    // Full volume gives 0.55 * 128 = 70.4, cut to 70.
    return static_cast<int>(engine::clamp01(volume) * kMasterVolume * MIX_MAX_VOLUME);
}

}  // namespace

void Speakers::open()
{
    if (audio_.emplace(SDL_INIT_AUDIO)) {
        const MutedStandardError muted;
        isOpen_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    }
    if (isOpen_) {
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
    } else {
        engine::logInfo("There is no sound device, so the game is silent.");
    }
}

Speakers::~Speakers()
{
    if (isOpen_) {
        // The samples have to be freed while the mixer is still open.
        channels_ = {};
        Mix_CloseAudio();
    }
}

void Speakers::Unloader::operator()(Mix_Chunk* samples) const
{
    Mix_FreeChunk(samples);
}

Speakers::Voice Speakers::play(const engine::SoundClip& clip, float volume, bool loops)
{
    std::optional<int> free;
    // Runs through all channels even after finding a free one, since this is also where the
    // samples of finished sounds are released. The last free channel is taken; if none is free,
    // the sound is dropped and the voice is 0.
    for (int channel = 0; isOpen_ && channel < std::ssize(channels_); ++channel) {
        if (Mix_Playing(channel) == 0) {
            channels_.at(channel) = {};
            free = channel;
        }
    }
    if (!free) {
        return 0;
    }
    Mix_Chunk* samples = Mix_LoadWAV(clip.file.c_str());
    if (samples == nullptr) {
        engine::missingAsset(clip.file);
    }
    // The channel owns the samples from here on, so they last as long as the mixer reads them.
    channels_.at(*free) = {++lastVoice_, {samples, {}}};
    Mix_Volume(*free, mixerVolume(volume));
    Mix_PlayChannel(*free, samples, loops ? -1 : 0);
    return lastVoice_;
}

std::optional<int> Speakers::channelOf(Voice voice) const
{
    // Unused channels hold voice 0, so a search for 0 would find one of them; hence the check
    // below.
    const auto* found = std::ranges::find(channels_, voice, &Channel::voice);
    return voice != 0 && found != channels_.end() ? std::optional{static_cast<int>(found - channels_.begin())}
                                                  : std::nullopt;
}

void Speakers::setVolume(Voice voice, float volume)
{
    if (const std::optional<int> channel = channelOf(voice)) {
        Mix_Volume(*channel, mixerVolume(volume));
    }
}

void Speakers::stop(Voice voice)
{
    if (const std::optional<int> channel = channelOf(voice)) {
        // The channel keeps its voice and samples until a later play() clears it.
        Mix_HaltChannel(*channel);
    }
}

void Speakers::setPaused(bool paused)
{
    if (isOpen_) {
        (paused ? Mix_Pause : Mix_Resume)(-1);
    }
}

}  // namespace desktop
