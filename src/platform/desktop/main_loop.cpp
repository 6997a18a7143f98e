/*
 * Runs the game: each pass of the loop sleeps until the next frame is due, hands SDL's events to
 * the engine, and then steps, draws and presents. Closing the window and the caught signals both
 * end up as a quit request to the engine, which the loop looks at before the next frame. While the
 * game is paused the loop goes on handling events but neither steps nor draws.
 */
#include "platform/desktop/main_loop.h"

#include "platform/desktop/gl_renderer.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace desktop {
namespace {

using engine::Phase;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

/// A signal does not always wake the wait for events, so a paused game looks up this often.
constexpr int kPausedWaitMilliseconds = 250;

// The one thing the signal handler touches. pumpEvents() passes it on from the main thread, since
// little else may be done inside a handler.
std::atomic<bool> quitSignalled = false;

void handleWindowEvent(const SDL_WindowEvent& event, engine::Engine& engine)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        engine.setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        engine.setPaused(false);
        break;
    default:
        break;
    }
}

void handleInputEvent(const SDL_Event& event, const Window& window)
{
    engine::Input& input = engine::input();
    // SDL gives finger positions as shares of the window, from 0 to 1: 0.5 in a window 800 pixels
    // wide is pixel 400. Mouse positions come in points and go through toPixels() instead.
    const auto finger = [&](Phase phase) {
        input.push({phase, Vec2{event.tfinger.x, event.tfinger.y} * window.pixelSize(), event.tfinger.fingerId});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const Phase phase = event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended;
            input.push({phase, window.toPixels({event.button.x, event.button.y})});
        }
        break;
    case SDL_MOUSEMOTION:
        input.push({Phase::Moved, window.toPixels({event.motion.x, event.motion.y})});
        break;
    case SDL_FINGERDOWN:
        finger(Phase::Began);
        break;
    case SDL_FINGERMOTION:
        finger(Phase::Moved);
        break;
    case SDL_FINGERUP:
        finger(Phase::Ended);
        break;
    case SDL_TEXTINPUT:
        input.pushText(event.text.text);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_BACKSPACE) {
            // Backspace travels in the same stream as typed text, so the two keep their order. It
            // repeats while held, whereas Escape counts once per press.
            input.pushText("\b");
        } else if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
            input.pushBack();
        }
        break;
    default:
        break;
    }
}

void pumpEvents(engine::Engine& engine, const Window& window)
{
    if (engine.isPaused()) {
        // With a null event SDL waits but leaves what arrived in the queue, where the loop below
        // finds it.
        SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
    }
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            engine::requestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window, engine);
        } else {
            handleInputEvent(event, window);
        }
    }
    if (quitSignalled) {
        engine::requestQuit();
    }
}

}  // namespace

void catchQuitSignals()
{
    const auto quit = [](int /*signal*/) { quitSignalled = true; };
    std::signal(SIGINT, quit);
    std::signal(SIGTERM, quit);
    // std::signal returns the handler that was there before, which shows whether the signal was
    // being ignored.
    if (std::signal(SIGHUP, quit) == SIG_IGN) {
        std::signal(SIGHUP, SIG_IGN);  // as nohup has asked
    }
    // A closing terminal also ends whatever the log is piped to, and the quit steps log before they save.
    std::signal(SIGPIPE, [](int /*signal*/) {});
}

void runMainLoop(engine::Engine& engine, Window& window, std::optional<int> frameLimit)
{
    GlRenderer renderer{engine};
    // Worked out anew at each use, so a changed cap takes effect with the next frame. A cap of 60
    // gives about 16.7 ms.
    const auto period = [&] { return Clock::duration{std::chrono::seconds{1}} / engine.frameRateCap(); };
    Clock::time_point deadline = Clock::now();
    // One period back, so that the first step gets a normal frame's time and not almost none.
    Clock::time_point lastFrame = deadline - period();

    // An empty limit is unequal to every number, so the loop then runs until a quit. A limit of 0
    // shows no frame.
    for (int shown = 0; shown != frameLimit && !engine.isQuitRequested();) {
        // Vsync cannot be relied on, so frames are paced by sleeping; a late one does not make the next hurry.
        std::this_thread::sleep_until(deadline);
        pumpEvents(engine, window);
        const Clock::time_point now = Clock::now();
        // Also updated in passes that end early below, so the time spent paused does not reach the
        // engine in one big step afterwards.
        const std::chrono::duration<double> elapsed = now - std::exchange(lastFrame, now);
        // A punctual frame keeps to the even beat of the old deadline. After a long delay the old
        // beat lies in the past, and a new one starts from now.
        deadline = std::max(deadline + period(), now);
        if (engine.isPaused() || engine.isQuitRequested()) {
            continue;
        }
        engine.resize(window.pixelSize());
        engine.step(elapsed.count());
        renderer.drawFrame();
        window.present();
        ++shown;
    }
    // The renderer and the window still exist here, as the renderer is destroyed when this
    // function returns.
    engine.quit();
}

}  // namespace desktop
