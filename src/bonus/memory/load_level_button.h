#pragma once

#include "platform/gui.h"

namespace Memory {

/// The way out of the memory game. The scene hides its control, and the end of the game shows it.
class LoadLevelButton final : public gui::SceneLink {
public:
    void GameFinished();

private:
    const engine::MessageTable& messages() const override;
};

}  // namespace Memory
