#pragma once

#include "platform/engine/math.h"

#include <algorithm>

namespace engine {

/// Hands out the rectangles of GUI controls one after the other, down or across an area.
class GuiLayout {
public:
    static GuiLayout vertical(Rect area) { return {area, 1}; }
    static GuiLayout horizontal(Rect area) { return {area, 0}; }

    /// The next `length` of the area at its whole breadth, or as much as is left.
    Rect take(float length)
    {
        Vec2 size = rest_.size();
        size[axis_] = std::min(length, size[axis_]);
        const Rect taken = Rect::at(rest_.corner(), size);

        Vec2 step{0};
        step[axis_] = size[axis_];
        rest_ = Rect::at(rest_.corner() + step, rest_.size() - step);
        return taken;
    }

    void skip(float length) { take(length); }
    Rect rest() const { return rest_; }

private:
    GuiLayout(Rect area, int axis) : rest_(area), axis_(axis) {}

    Rect rest_;
    int axis_;
};

}  // namespace engine
