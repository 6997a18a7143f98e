#pragma once

#include "platform/gui.h"
#include "profile/hand_off.h"

/// The result panel of the wheel: it shows the slice on which a spin ended, and makes that slice the prize.
/// Its object is a control with a sound source, a sprite "Icon" and a label "Description".
class SelectionInfo final : public engine::Component {
public:
    engine::Ref<gui::FloatTween> fadeIn;
    engine::Ref<gui::FloatTween> fadeOut;

    void OnControlSelected(engine::Ref<gui::Wheel> container, engine::Ref<gui::Control> child);
    void OnControlDeselected(engine::Ref<gui::Wheel> container, engine::Ref<gui::Control> child);

private:
    void onFirstFrame() override;
    const engine::MessageTable& messages() const override;

    WheelScore wheelScore;
    /// A slice has been shown at some time.
    bool isDisplay = false;
};
