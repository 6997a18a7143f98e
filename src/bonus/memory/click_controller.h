#pragma once

#include "platform/engine.h"

/// Opens the memory card under a press, for as long as it is enabled.
class ClickController final : public engine::Component {
private:
    void onFrame() override;
};
