// The game's pack of cards, as assets/art/cards/atlas.svg draws it.
#pragma once

#include "bonus/cards/card_deck.h"

namespace scenes {

/// Design pixels to a unit of a card, at which its pictures are at their sharpest.
inline constexpr float kCardPixelsPerUnit = 64;

/// Makes the standard deck, with its atlas and its stock, on a new root object.
CardDeck& addPack();
/// The edge and the shadow of a card.
engine::Sprite cardFrame();

}  // namespace scenes
