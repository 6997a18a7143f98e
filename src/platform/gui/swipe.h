#pragma once

#include "platform/engine/math.h"

#include <deque>

namespace gui {

/// Reads a drag as the turning of something about the origin. Points are design pixels with y downwards.
class Swipe {
public:
    Swipe() = default;
    explicit Swipe(engine::Vec2 start) : point_(start) {}

    /// Follows the pointer, and gives the degrees clockwise by which this step turns.
    float moveTo(engine::Vec2 point, double time);

    // These two look back over the last moments and not the last step, as a hand often halts just before it
    // lets go.

    /// Pixels a second along the path, in whatever direction: a stroke through the middle is as good as any.
    float speed() const;
    /// 1 for clockwise, also when in doubt, and -1 for the other way.
    int direction() const;

private:
    struct Step {
        double time = 0;
        float length = 0;
        float turn = 0;
    };

    float recent(float Step::*quantity) const;

    engine::Vec2 point_{0};
    std::deque<Step> steps_;
};

}  // namespace gui
