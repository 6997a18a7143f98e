// The real renderer, off screen, on a graphics driver that is watched and can be made a modest one.
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/window.h"
#include "support/test_game.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

namespace {

using engine::Vec2;

GLint largestTexture = 4096;
int texturesMade = 0;

template <class Function>
Function* driversOwn(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

struct Renderer : testing::Test {
    static constexpr Vec2 kLargest{720, 1200};

    Renderer()
    {
        game.start("Plumtide");
        game->wait(1);
    }

    void draw(desktop::GlRenderer& renderer, Vec2 size)
    {
        game->engine().resize(size);
        renderer.drawFrame();
    }

    /// Expects `frame` to be what a new renderer on a generous driver draws at that size.
    void expectAsIfNew(const desktop::Bitmap& frame)
    {
        constexpr int kRounding = 8;  // of the filter, at another place in the atlas
        largestTexture = 4096;
        desktop::GlRenderer fresh{game->engine()};
        draw(fresh, {frame.width, frame.height});
        const desktop::Bitmap expected = fresh.readFrame();
        int wrong = 0;
        for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
            wrong += std::abs(frame.pixels[i][0] - expected.pixels[i][0]) > kRounding ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);
    }

    test::TestGame game;
    desktop::Window window{desktop::Window::Kind::Offscreen, "", kLargest};
};

TEST_F(Renderer, ALongDragMakesNoTextureAndEndsWithSharpText)
{
    desktop::GlRenderer renderer{game->engine()};
    draw(renderer, kLargest);
    texturesMade = 0;
    for (int height = 1197; height >= 810; height -= 3) {
        draw(renderer, {kLargest.x, height});
    }
    EXPECT_EQ(texturesMade, 0) << "neither for pictures that are loaded again, nor for glyphs that pile up";
    expectAsIfNew(renderer.readFrame());
}

TEST_F(Renderer, DrawsALargeWindowWithinTheDriversLargestTexture)
{
    largestTexture = 2048;
    desktop::GlRenderer renderer{game->engine()};
    draw(renderer, kLargest);
    expectAsIfNew(renderer.readFrame());
}

}  // namespace

// The renderer's calls come here before they reach the driver.

void glGetIntegerv(GLenum pname, GLint* data)
{
    driversOwn<decltype(glGetIntegerv)>("glGetIntegerv")(pname, data);
    if (pname == GL_MAX_TEXTURE_SIZE) {
        *data = std::min(*data, largestTexture);
    }
}

void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels)
{
    ++texturesMade;
    if (std::max(width, height) <= largestTexture) {
        driversOwn<decltype(glTexImage2D)>("glTexImage2D")(target, level, internalformat, width, height, border, format,
                                                           type, pixels);
    }
}
