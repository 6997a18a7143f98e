#pragma once

#include "platform/desktop/subsystem.h"
#include "platform/engine/math.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace desktop {

/// A window with a current OpenGL ES context. Not getting one is an engine::FatalError.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    /// Without a size it takes the design's, or less on a small desktop.
    Window(Kind kind, const std::string& title, std::optional<engine::Vec2> size);

    void setIcon(const std::string& pngFile);

    /// In real pixels, of which a high-density display has several to a point.
    engine::Vec2 pixelSize() const;
    /// Takes the points in which the system reports the mouse to real pixels.
    engine::Vec2 toPixels(engine::Vec2 point) const;
    void present();

private:
    Subsystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace desktop
