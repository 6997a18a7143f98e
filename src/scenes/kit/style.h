// The game's colours and lettering. assets/art/shapes/palette.svg has the same colours for the art.
#pragma once

#include "platform/engine.h"

namespace scenes {

inline constexpr engine::Color kNight = engine::Color::hex(0x150A2B);
/// The tint of what lies behind a dialog or a banner.
inline constexpr engine::Color kDusk = engine::Color::hex(0x524478);
inline constexpr engine::Color kInk = engine::Color::hex(0x24091F);
inline constexpr engine::Color kGold = engine::Color::hex(0xFFC845);
inline constexpr engine::Color kPaleGold = engine::Color::hex(0xFFF0B3);
inline constexpr engine::Color kCream = engine::Color::hex(0xFFF6E0);

/// Flowing gold script, for headings.
inline engine::TextStyle headingStyle(float size)
{
    return {.font = engine::Font::Title,
            .size = size,
            .color = kCream,
            .shade = kGold,
            .outline = size / 14,
            .outlineColor = kInk};
}

/// Heavy gold figures, for coins and prizes.
inline engine::TextStyle numberStyle(float size)
{
    return {.font = engine::Font::Heavy,
            .size = size,
            .color = kPaleGold,
            .shade = kGold,
            .outline = size / 14,
            .outlineColor = kInk};
}

/// Heavy cream letters that can be read on anything, for buttons and short labels.
inline engine::TextStyle labelStyle(float size)
{
    return {.font = engine::Font::Heavy, .size = size, .color = kCream, .outline = size / 11, .outlineColor = kInk};
}

/// Plain cream letters that wrap, for sentences on a dark ground.
inline engine::TextStyle bodyStyle(float size)
{
    return {.size = size, .color = kCream, .overflow = engine::Overflow::Wrap};
}

inline engine::TextStyle aligned(engine::TextStyle style, engine::Align align)
{
    style.align = align;
    return style;
}

}  // namespace scenes
