#pragma once

#include "platform/desktop/bitmap.h"
#include "platform/engine/assets.h"
#include "platform/engine/text_style.h"

#include <map>
#include <memory>

namespace desktop {

struct GlyphBitmap {
    Bitmap bitmap;           // white; empty for a space
    engine::Vec2 offset{0};  // from the pen on the baseline to the top left
};

/// The game's typefaces. A character that one of them lacks comes from the fallback.
class Fonts {
public:
    explicit Fonts(const engine::Assets& assets);
    ~Fonts();

    // As shares of the font's size.
    float advance(engine::Font font, char32_t character);
    float capitalHeight(engine::Font font);

    /// With an `outline` above 0 the glyph is that many pixels fatter all round.
    GlyphBitmap rasterise(engine::Font font, char32_t character, float size, float outline);

private:
    class Faces;

    std::unique_ptr<Faces> faces_;
    std::map<std::pair<engine::Font, char32_t>, float> advances_;
    std::map<engine::Font, float> capitalHeights_;
};

}  // namespace desktop
