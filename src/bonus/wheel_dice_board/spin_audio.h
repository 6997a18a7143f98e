#pragma once

#include "platform/engine.h"

/// Lets an event of the wheel play the sound source on this object.
class SpinAudio final : public engine::Component {
public:
    void Play() { object().require<engine::SoundSource>().play(); }
};
