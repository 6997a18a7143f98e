#pragma once

#include "bonus/cards/card_game.h"

/// Hands a press on its object's collider to the CardGame of its parent.
class GameButton final : public engine::Component {
public:
    std::string Message;

private:
    void onPointerDown() override { object().parent()->require<CardGame>().OnButton(Message); }
};
