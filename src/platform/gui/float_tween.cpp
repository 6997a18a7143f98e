/*
 * Adds up frame time while a course is playing and passes the eased number to a callback; playing
 * again midway starts over from zero.
 */
#include "platform/gui/float_tween.h"

#include "platform/engine/animation.h"
#include "platform/engine/runtime.h"

#include <cmath>

namespace gui {

using namespace engine;

void FloatTween::onAnimate()
{
    if (!elapsed_) {
        return;
    }
    *elapsed_ += frameTime();
    const float progress = *elapsed_ / course_.seconds;
    if (progress >= 1) {
        // Reset before the callback, so that a callback may call `play` to begin again.
        elapsed_.reset();
    }
    apply_(std::lerp(course_.from, course_.to, ease(Ease::InOut, progress)));
}

}  // namespace gui
