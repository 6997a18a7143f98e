// One frame as plain data, back to front, in screen pixels from the top left. The engine's core fills it
// without a window; the renderer turns it into pixels, and the driver reads its texts.
#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/math.h"
#include "platform/engine/text_style.h"

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct Vertex {
    Vec3 position{0, 0, 1};  // homogeneous (x w, y w, w), so that textures keep their perspective
    Vec2 uv{0};              // 0..1 from the texture's top left
    Color color = kWhite;

    Vec2 onScreen() const { return Vec2{position} / position.z; }
};

/// A flat transform: where the origin lands, and where one step right and one step down lead.
struct Placement {
    Vec2 origin{0};
    Vec2 right{1, 0};
    Vec2 down{0, 1};

    Vec2 operator()(Vec2 point) const { return origin + right * point.x + down * point.y; }
};

struct TriangleRun {
    const Texture* texture = nullptr;  // none for plain colour
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    bool opaque = false;
};

struct TextRun {
    struct Span {
        std::size_t begin = 0;  // bytes of `text`
        std::size_t end = 0;
        Color color = kWhite;
    };

    std::string text;
    TextStyle style;
    Rect box;  // a width of 0 sets no limit
    Placement placement;
    /// The scale at which the glyphs are rasterised. Animating `placement` only stretches them.
    float sharpScale = 1;
    bool caret = false;
    std::vector<Span> spans{};
};

struct DrawCommand {
    std::variant<TriangleRun, TextRun> run;
    Rect clip;
};

class DrawList {
public:
    /// Starts an empty frame, without a clip.
    void reset(Vec2 screenSize);

    /// Confines what follows to `area`.
    void setClip(Rect area) { clip_ = area.intersection(screen_); }
    void clearClip() { clip_ = screen_; }

    /// Fills `area` with an image. `toScreen` takes design pixels, y downwards, to the screen.
    void addImage(const Mat4& toScreen, Rect area, const Image& image, Color color);
    /// Fills `area` with a plain colour.
    void addFill(const Mat4& toScreen, Rect area, Color color);
    void addTriangles(const Texture* texture, std::span<const Vertex> vertices);
    void addText(TextRun run);
    /// Multiplies the colours of all that has been added so far.
    void tintAll(Color tint);
    /// Puts all of `above` on top.
    void append(const DrawList& above);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::span<const Vertex> verticesOf(const TriangleRun& run) const;
    /// True if an opaque picture fills the screen, so that there is no need to clear it.
    bool isCovered() const { return covered_; }
    /// What can be read on the screen. A text that is repeated to outline itself counts once.
    std::vector<std::string> texts() const;

private:
    void addQuad(const Mat4& toScreen, Rect area, const Texture* texture, Rect uv, Color color);
    void dropAll();

    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    Rect screen_;
    Rect clip_;
    bool covered_ = false;
};

/// The smallest rectangle of the screen that holds them all.
Rect boundsOf(std::span<const Vertex> vertices);

/// Takes a point through a transform that ends on the screen.
Vertex project(const Mat4& toScreen, Vec3 point, Vec2 uv, Color color);

}  // namespace engine
