/*
 * Turns the engine's draw list into OpenGL ES 2 calls, one frame at a time. drawFrame() first sees
 * that the batcher fits the scene, the texture density and the window's scale, then lets it turn
 * the list into vertices and batches, uploads the vertices together and submits the batches in
 * order. Shader program, vertex buffer and attribute layout are set once in the constructor and
 * stay bound from frame to frame. Colours are premultiplied by alpha throughout. The GL context
 * has to be current from construction to destruction.
 */
#include "platform/desktop/gl_renderer.h"

#include "platform/engine/log.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>

namespace desktop {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr int kLargeAllocationBytes = 128 * 1024;
/// No drawing has a longer side, in design pixels.
constexpr int kLargestPicture = 1024;

// position.z becomes the w by which the GPU divides, so x and y must come already multiplied by
// it. With z = 1, x = 0 lands on -1 and x = screenSize.x on 1. With z = 2, that same x gives (2 -
// 2) / 2 = 0, the middle. The division also makes uv and colour interpolate in perspective. The
// minus sign turns y, which counts downwards here, into GL's upward y.
constexpr const char* kVertexShader = R"(
    uniform vec2 screenSize;
    attribute vec3 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        vec2 centred = 2.0 * position.xy / screenSize - position.z;
        gl_Position = vec4(centred.x, -centred.y, 0.0, position.z);
        fragmentUv = uv;
        fragmentColor = color;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 fragmentUv;
    varying vec4 fragmentColor;
    void main() {
        gl_FragColor = texture2D(picture, fragmentUv) * fragmentColor;
    })";

GLuint buildProgram()
{
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This merely marks the shader for deletion: it lives on while it is attached, and goes
        // when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Compile errors are not asked for one by one, because a program with a shader that failed to
    // compile does not link either.
    if (linked != GL_TRUE) {
        throw engine::FatalError("The graphics driver cannot run the game's OpenGL ES 2 shaders.");
    }
    return program;
}

// Ties a shader attribute to a field of BatchVertex. The vertex buffer has to be bound already,
// since GL remembers it with the pointer and reads `offset` as a distance into it. Bytes are
// normalised, so that a colour channel of 255 reaches the shader as 1.0.
void describeAttribute(GLuint program, const char* name, GLint count, GLenum type, std::size_t offset)
{
    const auto location = static_cast<GLuint>(glGetAttribLocation(program, name));
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): as GL wants it
}

void setEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

/// Calls glViewport or glScissor with a rectangle of the screen, which they count from the window's bottom.
void setWindowArea(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect area, const engine::Letterbox& letterbox)
{
    // Both corners are rounded, rather than one corner and the size, so that areas which share an
    // edge also share it in whole pixels, with no gap or overlap.
    const glm::ivec2 from = glm::round(letterbox.toWindow(area.corner()));
    const glm::ivec2 to = glm::round(letterbox.toWindow(area.corner() + area.size()));
    set(from.x, static_cast<int>(letterbox.windowSize().y) - to.y, to.x - from.x, to.y - from.y);
}

}  // namespace

GlRenderer::GlRenderer(engine::Engine& engine) : engine_(engine), fonts_(engine.assets()), program_(buildProgram())
{
    // A decoded picture is large and short-lived. With a fixed threshold its memory goes back to the system when it is
    // freed; left alone, the allocator raises the threshold and each decoding thread keeps what it has used.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocationBytes);

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture_);
    glUseProgram(program_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describeAttribute(program_, "position", 3, GL_FLOAT, offsetof(BatchVertex, position));
    describeAttribute(program_, "uv", 2, GL_FLOAT, offsetof(BatchVertex, uv));
    describeAttribute(program_, "color", 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
    // For premultiplied colours: the source is added as it is, and the alpha only dims what lies
    // beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

GlRenderer::~GlRenderer()
{
    glDeleteBuffers(1, &buffer_);
    glDeleteProgram(program_);
}

void GlRenderer::drawFrame()
{
    const engine::Letterbox& letterbox = engine_.letterbox();
    // Density 2 needs a window larger than the design and a driver that takes textures of 2 * 1024
    // = 2048 pixels, so that the largest picture still fits at double size.
    const int density = letterbox.scale() > 1 && largestTexture_ >= 2 * kLargestPicture ? 2 : 1;
    if (const std::pair needed{engine_.sceneName(), density}; needed != batcherMadeFor_) {
        batcher_.emplace(engine_.assets(), fonts_, density, largestTexture_);
        batcherMadeFor_ = needed;
    }
    // Glyphs belong to the scale they were drawn at, so a resized window drops them. The stored
    // scale is replaced in the same step as it is compared.
    if (std::exchange(glyphScale_, letterbox.scale()) != letterbox.scale()) {
        batcher_->dropGlyphs();
    }
    const engine::DrawList& list = engine_.draw();
    batcher_->build(list);

    // The clear is skipped when the list covers the whole screen and the screen fills the window,
    // as nothing old could then show through. The scissor test, left on by the frame before, has
    // to go off first, because glClear obeys it and would miss the bars.
    if (!list.isCovered() || letterbox.screenSize() != letterbox.windowSize()) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    setWindowArea(glViewport, Rect::at({0, 0}, letterbox.screenSize()), letterbox);
    glUniform2f(glGetUniformLocation(program_, "screenSize"), letterbox.screenSize().x, letterbox.screenSize().y);
    const std::span vertices{batcher_->vertices()};
    // New contents for the same buffer object, so the attribute pointers set in the constructor
    // stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batcher_->batches()) {
        submit(batch);
    }
}

void GlRenderer::submit(const Batch& batch) const
{
    // An opaque batch replaces what is beneath it, so blending would cost time and change nothing.
    setEnabled(GL_BLEND, !batch.opaque);
    setWindowArea(glScissor, batch.clip, engine_.letterbox());
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    // GL keeps the filter with the texture and not with the draw call, so it is set after the bind
    // and for each batch.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, batch.filtered ? GL_LINEAR : GL_NEAREST);
    }
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
}

Bitmap GlRenderer::readFrame() const
{
    // Reads the back buffer, whose contents are not guaranteed after a swap, so this belongs
    // between drawFrame() and the window's present().
    const glm::ivec2 size = engine_.letterbox().windowSize();
    Bitmap frame{size.x, size.y};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // GL delivers the bottom row first. Swapping rows from both ends turns the picture over in
    // place: of 5 rows, 0 and 4 then 1 and 3 change places, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&frame.at(0, y), &frame.at(0, y) + size.x, &frame.at(0, size.y - 1 - y));
    }
    // Blending leaves its own alpha in the frame, which would make parts of a saved picture
    // see-through.
    for (Bitmap::Pixel& pixel : frame.pixels) {
        pixel[3] = 255;
    }
    return frame;
}

}  // namespace desktop
