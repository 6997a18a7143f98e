#pragma once

#include "platform/engine/component.h"

#include <functional>
#include <optional>

namespace gui {

/// Eases a number from one value to another, each time that it is played.
class FloatTween final : public engine::Component {
public:
    struct Course {
        float from = 0;
        float to = 1;
        float seconds = 1;
    };

    /// `apply` gets the number in every frame of the course, `to` last.
    FloatTween(Course course, std::function<void(float)> apply) : course_(course), apply_(std::move(apply)) {}

    void play() { elapsed_ = 0; }

private:
    void onAnimate() override;

    Course course_;
    std::function<void(float)> apply_;
    std::optional<float> elapsed_;  // none while it is not playing
};

}  // namespace gui
