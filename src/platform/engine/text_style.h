#pragma once

#include "platform/engine/math.h"

#include <optional>

namespace engine {

enum class Font { Body, Heavy, Title };

enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// 0, 0.5 or 1 of the way across and down.
inline Vec2 alignmentOf(Align align)
{
    return Vec2{static_cast<int>(align) % 3, static_cast<int>(align) / 3} / 2.0F;
}

/// What becomes of a line that is wider than its box.
enum class Overflow { Shrink, Wrap, Cut };

/// Lengths are in design pixels.
struct TextStyle {
    Font font = Font::Body;
    float size = 18;
    Color color = kWhite;
    /// The letters shade into this colour towards their feet.
    std::optional<Color> shade{};
    float outline = 0;
    Color outlineColor = kBlack;
    Align align = Align::Centre;
    Overflow overflow = Overflow::Shrink;
    float lineSpacing = 1;
    /// Obeys <color=lime>...</color>. Never set it for a text from outside.
    bool richText = false;
};

}  // namespace engine
