/*
 * Runs the application one fixed step at a time and feeds it input between the steps. frame() is
 * the only place where the game advances; waits, taps, swipes and typing all push their input, if
 * they have some, and then call it. Drawing is separate: shot() renders the current state off
 * screen without running a frame.
 */
#include "drive/driver.h"

#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/window.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace drive {

using namespace engine;

namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;

// Rounds to the nearest frame: 0.15 seconds give 9 frames, and 0.004 seconds give none.
long framesIn(double seconds)
{
    return std::lround(seconds * Driver::kFramesPerSecond);
}

}  // namespace

// Members are built in this order and destroyed in reverse, so the window exists for the whole
// life of the renderer.
struct Driver::Screen {
    explicit Screen(Engine& engine)
        : window(desktop::Window::Kind::Offscreen, app::kTitle, engine.letterbox().windowSize()), renderer(engine)
    {
    }

    desktop::Window window;
    desktop::GlRenderer renderer;
};

// The error count is read before the application is built, because errorsBefore_ is declared
// first; errors during start-up therefore count as errors of this run.
Driver::Driver(const app::Options& options, Instant now, SoundDevice* speakers)
    : errorsBefore_(errorCount()), application_(options, host_, speakers != nullptr ? *speakers : silence_)
{
    host_.clock = now;
    frame();
}

// Defined here because the unique_ptr needs the complete Screen to delete it.
Driver::~Driver() = default;

void Driver::frame()
{
    // A real server does not keep up with the simulated clock.
    if (web::client().isWaitingForNetwork() && !engine().isPaused()) {
        std::this_thread::sleep_for(std::chrono::duration<double>{kFrameSeconds});
    }
    // The connection and the clock are set before the step, so that the step already sees both.
    web::client().setConnected(host_.online);
    host_.moveClock(kFrameSeconds);
    engine().step(kFrameSeconds);
    afterFrame();
    if (engine().isQuitRequested()) {
        quit();
    }
}

void Driver::wait(double seconds)
{
    waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is tested before the first frame and again after the last one, so with 0
    // seconds it still gets one test.
    for (long left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        frame();
    }
    return true;
}

void Driver::tap(Vec2 point)
{
    drag(point, point, 0);
}

bool Driver::press(std::string_view name)
{
    // Settling comes before the lookup, so the tap goes to where the control is afterwards.
    letSceneSettle();
    const std::optional<Vec2> centre = control(name);
    if (centre) {
        tap(*centre);
    }
    return centre.has_value();
}

void Driver::swipe(Vec2 from, Vec2 to, double seconds)
{
    letSceneSettle();
    drag(from, to, seconds);
}

void Driver::letSceneSettle()
{
    // There is no time limit; a pause or a quit ends the wait even if the scene has not settled.
    while (engine().isSettling() && !engine().isPaused() && !engine().isQuitRequested()) {
        frame();
    }
}

void Driver::drag(Vec2 from, Vec2 to, double seconds)
{
    input().push({Phase::Began, from});
    frame();
    const long steps = framesIn(seconds);
    // With 9 steps, step 3 lies a third of the way and step 9 exactly on `to`. With none, as in a
    // tap, the loop is skipped and nothing is divided by zero.
    for (long step = 1; step <= steps; ++step) {
        input().push({Phase::Moved, interpolate(from, to, static_cast<float>(step) / static_cast<float>(steps))});
        frame();
    }
    input().push({Phase::Ended, to});
    frame();
}

void Driver::back()
{
    input().pushBack();
    frame();
    frame();
}

bool Driver::type(std::string_view text)
{
    if (!engine().gui().hasFocusedField()) {
        return false;
    }
    input().pushText(text);
    frame();
    return true;
}

bool Driver::shot(const std::string& file)
{
    // The window and renderer are made for the first picture and kept for later ones.
    if (!screen_) {
        screen_ = std::make_unique<Screen>(engine());
    }
    screen_->renderer.drawFrame();
    return desktop::writePng(file, screen_->renderer.readFrame());
}

std::vector<Control> Driver::controls()
{
    std::vector<Control> all = engine().controls();
    for (Control& control : all) {
        // Converted to window pixels, the unit that tap() and swipe() take.
        control.centre = engine().letterbox().toWindow(control.centre);
    }
    return all;
}

std::optional<Vec2> Driver::control(std::string_view name)
{
    const std::vector<Control> all = controls();
    const auto found = std::ranges::find(all, name, &Control::name);
    return found != all.end() ? std::optional{found->centre} : std::nullopt;
}

int Driver::errors() const
{
    return errorCount() - errorsBefore_;
}

}  // namespace drive
