/*
 * Turns queued pointer events, back keys and text into the state of one frame. beginFrame() first
 * ages the last frame's state, then applies events up to and including the first that is not a
 * move, each to the single pointer and to the list of touches. The take and drop calls afterwards
 * hide parts of that state, so they work only on readers that come later in the frame.
 */
#include "platform/engine/input.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool isOver(Phase phase)
{
    return phase == Phase::Ended || phase == Phase::Cancelled;
}

}  // namespace

void Input::takePress()
{
    pressTaken_ = true;
    // Touches that began in earlier frames stay, as game code already knows them.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == Phase::Began; });
}

void Input::dropPress()
{
    takePress();
    pointer_.pressed = false;
}

void Input::takeAll()
{
    dropPress();
    back_ = false;
    typed_.clear();
}

void Input::cancel()
{
    queue_.clear();
    queuedBacks_ = 0;
    queuedText_.clear();
    touches_.clear();
    if (pointer_.held) {
        // Goes through the emptied queue, so that the next beginFrame() reports the release. The
        // event has no real position, which is why applyToPointer() ignores that of a
        // cancellation.
        push({.phase = Phase::Cancelled, .finger = pointerFinger_});
    }
}

void Input::beginFrame(const Letterbox& letterbox)
{
    screenHeight_ = letterbox.screenSize().y;
    pointer_.pressed = pointer_.released = pointer_.cancelled = false;
    // A release is applied further down, so the flag outlasts it until the next frame.
    pressTaken_ = pressTaken_ && pointer_.held;
    std::erase_if(touches_, [](const Touch& touch) { return isOver(touch.phase); });
    for (Touch& touch : touches_) {
        touch.phase = Phase::Moved;
    }

    back_ = queuedBacks_ > 0;
    // Three queued back keys give three frames in a row with back_ set.
    queuedBacks_ = std::max(queuedBacks_ - 1, 0);
    typed_ = std::exchange(queuedText_, {});

    while (!queue_.empty()) {
        const PointerEvent event = queue_.front();
        queue_.pop_front();
        if (event.phase == Phase::Began && !letterbox.area().contains(event.position)) {
            continue;  // the bars beside the screen are not part of the game
        }
        const Vec2 at = letterbox.toScreen(event.position);
        applyToPointer(event, at);
        applyToTouches(event, {at.x, screenHeight_ - at.y});
        if (event.phase != Phase::Moved) {
            break;
        }
    }
}

void Input::applyToPointer(const PointerEvent& event, Vec2 at)
{
    // While one finger holds the pointer, another can neither move nor release it.
    if (pointer_.held && event.finger != pointerFinger_) {
        return;
    }
    if (event.phase != Phase::Cancelled) {
        pointer_.position = at;
    }
    if (event.phase == Phase::Began) {
        pointer_.pressed = pointer_.held = true;
        pointerFinger_ = event.finger;
        pressTaken_ = false;
    } else if (isOver(event.phase) && pointer_.held) {
        pointer_.held = false;
        pointer_.released = true;
        pointer_.cancelled = event.phase == Phase::Cancelled;
    }
}

void Input::applyToTouches(const PointerEvent& event, Vec2 at)
{
    if (!event.finger) {
        return;
    }
    const Touch next{*event.finger, event.phase, at};
    // Later events of a finger whose start was skipped or taken find no entry here and are
    // dropped.
    if (const auto known = std::ranges::find(touches_, next.finger, &Touch::finger); known != touches_.end()) {
        *known = next;
    } else if (event.phase == Phase::Began && !pressTaken_) {
        touches_.push_back(next);
    }
}

}  // namespace engine
