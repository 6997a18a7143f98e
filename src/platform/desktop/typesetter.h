#pragma once

#include "platform/desktop/fonts.h"
#include "platform/engine/draw_list.h"

namespace desktop {

struct Letter {
    char32_t character = 0;
    std::size_t byte = 0;  // where it stands in the text
    engine::Vec2 pen{0};   // on the baseline
};

/// A text broken into lines and fitted to its box, in the units of that box.
struct Typeset {
    std::vector<Letter> letters;
    /// Below the style's size if the text had to shrink.
    float size = 0;
    /// The pen after the last letter.
    engine::Vec2 end{0};
};

Typeset typeset(const engine::TextRun& run, Fonts& fonts);

}  // namespace desktop
