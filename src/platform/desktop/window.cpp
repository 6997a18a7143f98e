/*
 * Opens the game's window through SDL with an OpenGL ES 2 context, and converts between the
 * system's points and real pixels. The order in the constructor matters: hints before the video
 * subsystem starts, GL attributes before the window, the window before its context. Whatever is
 * missing on the way ends in a FatalError. The members are destroyed the other way round: context,
 * window, subsystem.
 */
#include "platform/desktop/window.h"

#include "platform/engine/assets.h"
#include "platform/engine/log.h"

#include <SDL.h>
#include <stb_image.h>

#include <algorithm>

namespace desktop {
namespace {

using engine::kDesignSize;
using engine::Vec2;

constexpr int kTitleBarAllowance = 48;
constexpr glm::ivec2 kSmallestSize{120, 200};

/// Sets what SDL reads when its video subsystem starts, and gives that subsystem's flag.
std::uint32_t configuredVideo(Window::Kind kind)
{
    if (kind == Window::Kind::Offscreen) {
        // The override priority wins even over a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // The engine makes one press of one tap; SDL must not report it a second time as the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front counts as a press too, where SDL would
    // otherwise swallow it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL keeps the screen saver off by default.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

/// Without a display SDL quietly falls back to drawing for nobody.
bool fellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // One of these drivers counts as a fallback unless it was asked for by name, as
    // configuredVideo() does for an offscreen window.
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || asked != driver);
}

Vec2 sizeForDesktop()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return kDesignSize;
    }
    // Fits the height and scales the width along with it, so the design's proportions stay. The
    // factor stops at 1, so a large desktop does not enlarge the window.
    return glm::floor(kDesignSize * std::min(static_cast<float>(usable.h - kTitleBarAllowance) / kDesignSize.y, 1.0F));
}

}  // namespace

Window::Window(Kind kind, const std::string& title, std::optional<Vec2> size)
    : video_(configuredVideo(kind)), window_(nullptr, &SDL_DestroyWindow), context_(nullptr, &SDL_GL_DeleteContext)
{
    // The order matters: SDL has a current driver to name only once the subsystem has started.
    if (!video_ || fellBackToNoDisplay()) {
        throw engine::FatalError("There is no display to open the game's window on.");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Nothing here needs a depth buffer, so none is asked for.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const std::string noGraphics = "OpenGL ES 2 is not available: ";
    // Lives to the end of the constructor. Its text is printed if a library ends the process while
    // the window or context is being made; an ordinary failure is thrown below instead.
    const MutedStandardError muted{noGraphics + "the display refused it. Check the graphics driver."};
    const glm::ivec2 points = size.value_or(sizeForDesktop());
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) {
        context_.reset(SDL_GL_CreateContext(window_.get()));
    }
    if (!context_) {
        throw engine::FatalError(noGraphics + SDL_GetError());
    }
    // A window asked for smaller than the minimum keeps its size: 100 by 400 gives a minimum of
    // 100 by 200.
    const glm::ivec2 smallest = glm::min(points, kSmallestSize);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
}

void Window::setIcon(const std::string& pngFile)
{
    // Not by way of a Bitmap, since the system wants colours that are not premultiplied.
    constexpr int kChannels = 4;
    glm::ivec2 size{0};
    stbi_uc* pixels = stbi_load(pngFile.c_str(), &size.x, &size.y, nullptr, kChannels);
    if (pixels == nullptr) {
        engine::missingAsset(pngFile);
    }
    // The surface borrows the pixels without copying them, so they are freed after it. SDL makes
    // its own copy for the icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 8 * kChannels, size.x * kChannels,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
    stbi_image_free(pixels);
}

Vec2 Window::pixelSize() const
{
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::toPixels(Vec2 point) const
{
    glm::ivec2 points{1};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    // In a window 400 points wide with 800 pixels, point 150 becomes pixel 300.
    return point * pixelSize() / Vec2{points};
}

void Window::present()
{
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace desktop
