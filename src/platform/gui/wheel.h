#pragma once

#include "platform/engine/animation.h"
#include "platform/engine/ui.h"
#include "platform/gui/control.h"
#include "platform/gui/swipe.h"

#include <functional>
#include <optional>

namespace gui {

/// A prize wheel around its object's position. While it is armed it follows any drag that begins in its area. A
/// flick disarms it and spins it once: it coasts, and snaps one slice to the top. The flick sets the direction
/// and the number of turns, but the slice is drawn by lot, so that no skill can aim at one.
///
/// It raises "OnControlSelected" when a spin has come to rest, and "OnControlDeselected" when that slice leaves
/// the top again. Both carry the wheel and the slice as Refs.
class Wheel final : public engine::PressArea {
public:
    using SliceHandler = std::function<void(Wheel&, Control&)>;

    /// `panel` is what turns. Its children are the slices: controls of equal width, clockwise from the top.
    Wheel(engine::Object& panel, engine::Vec2 areaSize, std::string name)
        : PressArea(areaSize, std::move(name)), panel_(panel)
    {
    }

    // For a scene to bind.
    SliceHandler onSelected = [](Wheel&, Control&) {};
    SliceHandler onDeselected = [](Wheel&, Control&) {};
    std::function<void()> onRearmed = [] {};
    std::function<void()> onSpin = [] {};
    /// Another slice has come to the top.
    std::function<void(bool clockwise)> onTick = [](bool) {};

    /// Allows one more spin, once the wheel is at rest. It starts armed.
    void rearm();

    bool contains(engine::Vec2 point) const override;

private:
    void onPress(engine::Vec2 point) override;
    void onDrag(engine::Vec2 point) override;
    void onRelease(engine::Vec2 point, bool inside) override;
    void onAnimate() override;

    void spin(int direction, float strength);
    void turnTo(float angle);
    void select();
    void deselect();

    int sliceCount() const { return static_cast<int>(panel_->children().size()); }
    float sliceAngle() const { return 360.0F / static_cast<float>(sliceCount()); }
    /// By how many slices the wheel has turned clockwise, to the nearest.
    int notch() const;

    struct Spin {
        engine::Curve angle;
        float seconds = 0;
        float elapsed = 0;
    };

    engine::Ref<engine::Object> panel_;
    engine::Ref<Control> selected_;
    Swipe swipe_;
    std::optional<Spin> spin_;
    float angle_ = 0;  // clockwise
    bool armed_ = true;
};

}  // namespace gui
