#pragma once

#include "platform/engine.h"

/// The blank that every card of a deck is printed on. Lengths are in a card's own units.
class CardStock final : public engine::Component {
public:
    static constexpr float MinSize = 0.01F;

    /// The points on each corner's arc, besides its ends. At 0 the face is one plain rectangle.
    int Smooth = 2;
    /// The ids of shapes. The paper is stretched over every strip and corner, so it should be of one colour.
    std::string Back;
    std::string Paper;
    engine::Vec2 Size{0};
    /// Only decides whether the corners are rounded at all; their radii are `Border`.
    float CornerSize = 0;
    /// The width of the margin at the sides, and at the top and the bottom.
    engine::Vec2 Border{0};
    /// Copied for each texture that a card uses.
    engine::SharedMaterial DefaultMaterial;
    bool TwoSided = true;

    /// Corrects the numbers, and writes an error line for each id that is needed and empty.
    void Validate();
};
