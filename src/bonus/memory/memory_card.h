#pragma once

#include "platform/engine.h"

class Logic;

/// One card of the memory game. Its object also has a renderer, an animator, a sound source and a collider.
class MemoryCard final : public engine::Component {
public:
    /// The animator's clip that turns the card face up.
    static constexpr const char* kFlipClip = "Flip_show";

    /// The same on cards with the same picture.
    int cardnumber = 0;
    /// Opened by the player.
    bool selected = false;
    bool winner = false;
    /// The coins that three of this picture pay.
    int cardValue = 0;

    void SetMemorycard(const engine::Image& t, int number, int value);
    /// Opens the card for the player, unless it is open already.
    void Show();

    void turnFaceUp();
    /// The material that shows the picture.
    engine::Material& face();

private:
    void onFirstFrame() override;

    engine::Ref<Logic> logic;
};
