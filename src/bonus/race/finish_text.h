#pragma once

#include "platform/engine.h"

/// Fills its object with a board's worth of lines, each with the place and the name of the scene's first horse.
class FinishText final : public engine::Component {
public:
    /// One line: it needs a child "Textfinis" with a text.
    engine::Template prefabsFinisText;

private:
    void onFirstFrame() override;
};
