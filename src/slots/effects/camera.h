#pragma once

#include "platform/engine.h"

/// Holds the main camera's view to 10 by 16, whatever the screen's proportions.
class camera : public engine::Component {
public:
    static constexpr float kAspect = 0.625F;

protected:
    void onFirstFrame() override
    {
        if (engine::Camera* main = engine::Camera::main()) {
            main->aspect = kAspect;
        }
    }
};
