// Effects for an object that has a light.
#pragma once

#include "platform/engine.h"

/// Puts sliders for the light's strength, colour and cone on the screen.
class LightControl : public engine::Component {
public:
    float light_intensity = 0.5F;
    /// From 0 to 5: red, yellow, green, cyan, blue, magenta.
    float light_color = 0.5F;
    float light_spotangle = 30;

    void ColorPick();

protected:
    void onFrame() override;
    void onGui(engine::Gui& gui) override;
};

/// Switches the light off and on for ever, off first.
class StrobeLight : public engine::Component {
public:
    /// Seconds of each phase.
    float time = 0.5F;

    engine::Routine Flicker();

protected:
    void onFirstFrame() override;
    const engine::MessageTable& messages() const override;
};
