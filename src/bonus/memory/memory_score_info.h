#pragma once

#include "platform/gui.h"
#include "profile/hand_off.h"

/// The result panel of the memory game. Its object is a control with a sound source and a label "Description".
class MemoryScoreInfo final : public engine::Component {
public:
    engine::Ref<gui::FloatTween> fadeIn;

    void GameFinished();

private:
    void onFirstFrame() override;
    const engine::MessageTable& messages() const override;

    MemoryScore memoryScore;
};
