#pragma once

#include "platform/gui.h"

/// Shows on its object's label the percentage that a knob leaves: 100 less its rotation.
class VolumeSetting final : public engine::Component {
public:
    float KnobRotation() const { return knobRotation; }
    void setKnobRotation(float rotation);

private:
    engine::Ref<gui::Label> label;
    float knobRotation = 0;
};
