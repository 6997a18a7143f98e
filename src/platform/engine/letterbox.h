#pragma once

#include "platform/engine/math.h"

namespace engine {

/// The part of the window that is the game's screen: as large as fits in the design's proportions, centred,
/// and on whole pixels. Drawing and input both go through it.
class Letterbox {
public:
    explicit Letterbox(Vec2 windowSize) : windowSize_(windowSize)
    {
        const Vec2 fit = windowSize / kDesignSize;
        const Vec2 size = glm::max(glm::round(kDesignSize * glm::min(fit.x, fit.y)), Vec2{1});
        area_ = Rect::at(glm::floor((windowSize - size) / 2.0F), size);
    }

    Vec2 windowSize() const { return windowSize_; }
    /// In window pixels.
    Rect area() const { return area_; }
    Vec2 screenSize() const { return area_.size(); }
    /// Screen pixels to a design pixel.
    float scale() const { return area_.height / kDesignSize.y; }

    Vec2 toScreen(Vec2 windowPoint) const { return windowPoint - area_.corner(); }
    Vec2 toWindow(Vec2 screenPoint) const { return screenPoint + area_.corner(); }

private:
    Vec2 windowSize_;
    Rect area_;
};

}  // namespace engine
