#pragma once

#include "platform/gui.h"

/// A click on its object's control allows the wheel one more spin, and hides the control.
class SpinAgainButton final : public engine::Component {
public:
    engine::Ref<gui::Wheel> wheelControl;

    void OnClick();

private:
    const engine::MessageTable& messages() const override;
};
