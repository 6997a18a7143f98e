/*
 * Measures and rasterises characters with FreeType. Faces opens each font file on first use and
 * picks the fallback for characters a font lacks. Fonts caches advances and capital heights as
 * shares of the font size, so one entry serves every size; rasterise() caches nothing and leaves
 * that to its caller.
 */
#include "platform/desktop/fonts.h"

#include "platform/engine/log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>

namespace desktop {
namespace {

using engine::Font;

/// In the order of engine::Font, and then the fallback.
constexpr std::array kFiles{"LeagueSpartan-SemiBold.otf", "LeagueSpartan-ExtraBold.otf", "lobster.otf",
                            "DejaVuSans.ttf"};

FT_F26Dot6 fixed(float pixels)
{
    // FreeType counts in 64ths of a pixel, so 12.5 becomes 800.
    return std::lround(pixels * 64);
}

float shareOfSize(FT_Pos fontUnits, FT_Face face)
{
    // An advance of 600 in a font of 1000 units gives 0.6, or 12 pixels at size 20.
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph)
{
    Bitmap bitmap{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows)};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Rows lie pitch bytes apart, which may be more than the width. Coverage in all four
            // channels makes premultiplied white, which takes on the colour it is multiplied by.
            bitmap.at(x, y).fill(glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
        }
    }
    // FreeType measures top upwards from the baseline, while offsets here run down, hence the
    // sign.
    return {std::move(bitmap), {glyph.left, -glyph.top}};
}

}  // namespace

class Fonts::Faces {
public:
    explicit Faces(const engine::Assets& assets) : assets_(assets)
    {
        if (FT_Init_FreeType(&library_) != 0 || FT_Stroker_New(library_, &stroker_) != 0) {
            throw engine::FatalError("The font library could not be started.");
        }
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    ~Faces()
    {
        // The stroker belongs to the library and must go first. Closing the library also closes
        // the faces still open.
        FT_Stroker_Done(stroker_);
        FT_Done_FreeType(library_);
    }

    FT_Face faceFor(Font font, char32_t character)
    {
        FT_Face own = open(static_cast<std::size_t>(font));
        // Index 0 means that the font has no such glyph.
        return FT_Get_Char_Index(own, character) != 0 ? own : open(kFiles.size() - 1);
    }

    FT_Stroker strokerOf(float radius)
    {
        // All callers share one stroker, so a radius holds only until the next call.
        FT_Stroker_Set(stroker_, fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        return stroker_;
    }

private:
    FT_Face open(std::size_t index)
    {
        if (faces_.at(index) == nullptr) {
            const std::string file = assets_.fontFile(kFiles.at(index));
            if (FT_New_Face(library_, file.c_str(), 0, &faces_.at(index)) != 0) {
                engine::missingAsset(file);
            }
        }
        return faces_.at(index);
    }

    const engine::Assets& assets_;
    FT_Library library_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    std::array<FT_Face, kFiles.size()> faces_{};
};

Fonts::Fonts(const engine::Assets& assets) : faces_(std::make_unique<Faces>(assets)) {}

Fonts::~Fonts() = default;

float Fonts::advance(Font font, char32_t character)
{
    const auto [known, isNew] = advances_.try_emplace({font, character});
    if (isNew) {
        FT_Face face = faces_->faceFor(font, character);
        FT_Load_Char(face, character, FT_LOAD_NO_SCALE);
        // The units must come from the face that was loaded, as the fallback may divide its em
        // differently.
        known->second = shareOfSize(face->glyph->metrics.horiAdvance, face);
    }
    return known->second;
}

float Fonts::capitalHeight(Font font)
{
    const auto [known, isNew] = capitalHeights_.try_emplace(font);
    if (isNew) {
        FT_Face face = faces_->faceFor(font, 'E');
        // E has a flat top, so its bearing is the capital height without the overshoot of a round
        // letter.
        FT_Load_Char(face, 'E', FT_LOAD_NO_SCALE);
        known->second = shareOfSize(face->glyph->metrics.horiBearingY, face);
    }
    return known->second;
}

GlyphBitmap Fonts::rasterise(Font font, char32_t character, float size, float outline)
{
    FT_Face face = faces_->faceFor(font, character);
    FT_Glyph glyph = nullptr;
    // With no resolution given FreeType assumes 72 dpi, at which a point is a pixel.
    if (FT_Set_Char_Size(face, 0, fixed(size), 0, 0) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (outline > 0) {
        // This takes the outer border only, which gives the letter's shape grown by the radius,
        // and frees the plain glyph it replaces.
        FT_Glyph_StrokeBorder(&glyph, faces_->strokerOf(outline), 0, 1);
    }
    GlyphBitmap result;
    // Success replaces the glyph with its bitmap, so the cast is valid only inside this branch.
    // Whichever glyph is left is freed below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        result = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return result;
}

}  // namespace desktop
