#pragma once

#include "platform/engine/letterbox.h"
#include "platform/engine/math.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Phase { Began, Moved, Ended, Cancelled };

/// What the window or the driver reports, in window pixels from the top left.
struct PointerEvent {
    Phase phase = Phase::Moved;
    Vec2 position{0};
    std::optional<std::int64_t> finger{};  // none for mouse button 0
};

struct Touch {
    std::int64_t finger = 0;
    Phase phase = Phase::Began;
    Vec2 position{0};  // screen pixels from the bottom left
};

/// The mouse or the first finger, as the UI and the GUI see it.
struct Pointer {
    Vec2 position{-1};  // screen pixels from the top left
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool cancelled = false;  // released by the system and not by the player
};

/// This frame's input. Events queue up and each frame takes at most one press or release of them, so
/// however quick the taps and however slow the frames, one tap is one press.
class Input {
public:
    // For game code. A press that the UI took is not reported here.
    bool mouseWentDown() const { return pointer_.pressed && isMouse() && !pressTaken_; }
    bool mouseWentUp() const { return pointer_.released && isMouse(); }
    /// Screen pixels from the bottom left, as cameras take them.
    Vec2 mousePosition() const { return {pointer_.position.x, screenHeight_ - pointer_.position.y}; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool backWentDown() const { return back_; }
    /// Makes the first finger work mouse button 0 as well. On at the start.
    void reportTouchesAsMouse(bool report) { touchesAsMouse_ = report; }

    // For the UI and the GUI.
    const Pointer& pointer() const { return pointer_; }
    /// With '\b' for the backspace key.
    const std::string& typedText() const { return typed_; }
    /// Keeps this frame's press from game code, and any further finger that comes down before it ends.
    void takePress();
    /// The same, and keeps it from the UI and the GUI too.
    void dropPress();
    /// Keeps this frame's press, back key and typing from game code and from the GUI.
    void takeAll();

    // For the window and the driver.
    void push(const PointerEvent& event) { queue_.push_back(event); }
    void pushBack() { ++queuedBacks_; }
    void pushText(std::string_view text) { queuedText_ += text; }
    /// Forgets what is queued and lets go of what is held, for a pause.
    void cancel();

    void beginFrame(const Letterbox& letterbox);

private:
    bool isMouse() const { return !pointerFinger_ || touchesAsMouse_; }
    void applyToPointer(const PointerEvent& event, Vec2 at);
    void applyToTouches(const PointerEvent& event, Vec2 at);

    std::deque<PointerEvent> queue_;
    int queuedBacks_ = 0;
    std::string queuedText_;

    Pointer pointer_;
    std::optional<std::int64_t> pointerFinger_;
    std::vector<Touch> touches_;
    std::string typed_;
    float screenHeight_ = 0;
    bool back_ = false;
    bool pressTaken_ = false;
    bool touchesAsMouse_ = true;
};

}  // namespace engine
