#pragma once

#include "platform/desktop/atlas.h"
#include "platform/desktop/fonts.h"
#include "platform/engine/draw_list.h"

#include <map>
#include <tuple>
#include <unordered_map>

namespace desktop {

struct Typeset;

struct BatchVertex {
    engine::Vec3 position;
    engine::Vec2 uv;
    Bitmap::Pixel color;  // premultiplied
};

/// One draw call.
struct Batch {
    unsigned texture = 0;
    engine::Rect clip;
    bool opaque = false;
    /// Off where texels lie on pixels one for one: blending four of them is a third of what a software frame costs.
    bool filtered = true;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Turns draw lists into as few draw calls as their order allows. It loads each picture and glyph when it
/// first meets it, and keeps the pictures for as long as it lives itself.
class Batcher {
public:
    /// `density` says which of a picture's two files to load, and `largestTexture` what side the driver allows.
    Batcher(const engine::Assets& assets, Fonts& fonts, int density, int largestTexture);

    void build(const engine::DrawList& list);
    /// For a change of scale, after which no text has the size that it had.
    void dropGlyphs();

    const std::vector<BatchVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    struct Glyph {
        AtlasEntry entry;
        engine::Rect area;  // pixels from the pen
    };

    void loadPictures(const engine::DrawList& list);
    const Glyph& glyphFor(engine::Font font, char32_t character, float size, float outline);
    void addText(const engine::TextRun& run, engine::Rect clip);
    void addLetters(const engine::TextRun& run, const Typeset& set, bool outlines, engine::Rect clip);
    void add(std::span<const engine::Vertex> vertices, const AtlasEntry& entry, engine::Rect clip, bool opaque = false);

    const engine::Assets& assets_;
    Fonts& fonts_;
    int density_;
    Atlas atlas_;
    std::unordered_map<const engine::Texture*, AtlasEntry> pictures_;
    std::map<std::tuple<engine::Font, char32_t, float, float>, Glyph> glyphs_;

    std::vector<BatchVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace desktop
