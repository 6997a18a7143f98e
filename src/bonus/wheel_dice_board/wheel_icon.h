#pragma once

#include "platform/engine.h"

/// What one slice of the wheel is worth. The slice also has a gui::AtlasSprite, on its object or beneath it.
class WheelIcon final : public engine::Component {
public:
    WheelIcon(std::string caption, int coins) : Description(std::move(caption)), Value(coins) {}

    std::string Description;
    int Value;
};
