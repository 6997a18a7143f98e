/*
 * Pairs a sound clip with the volume to play it at.
 */
#pragma once

#include "platform/engine.h"

struct AudioInfo {
    std::string clipName;
    float audioVolume = 1;
    const engine::SoundClip* audioClip = nullptr;
};
