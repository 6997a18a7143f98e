#pragma once

#include "platform/engine.h"

/// Plays a sound when its object's collider is pressed.
class ButtonClick : public engine::Component {
public:
    /// The object whose sound source plays.
    engine::Ref<engine::Object> SoundSource;

protected:
    void onPointerDown() override { SoundSource->require<engine::SoundSource>().play(); }
};
