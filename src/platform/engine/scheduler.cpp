/*
 * Advances game time in clamped steps and resumes the routines waiting on it.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Game code divides by the frame time, and a stall must not skip a bonus.
constexpr double kShortestFrame = 1e-4;
constexpr double kLongestFrame = 0.1;

}  // namespace

void Scheduler::start(Referable& owner, Routine routine)
{
    if (!routine.advance(now_, owner)) {
        running_.push_back({owner, std::move(routine), frame_});
    }
}

void Scheduler::beginFrame(double elapsed)
{
    // A stall of 2 s counts as 0.1 s of game time.
    const double step = std::clamp(elapsed, kShortestFrame, kLongestFrame);
    now_ += step;
    frameTime_ = static_cast<float>(step);
    ++frame_;
}

void Scheduler::resumeDue()
{
    for (auto entry = running_.begin(); entry != running_.end();) {
        // A routine started in this frame has already run to its first wait, so it sits out until
        // the next. One without an owner stays for dropOrphans.
        const bool ended = entry->owner && entry->startFrame != frame_ && entry->routine.advance(now_, *entry->owner);
        entry = ended ? running_.erase(entry) : std::next(entry);
    }
}

void Scheduler::dropOrphans()
{
    running_.remove_if([](const Running& entry) { return !entry.owner; });
}

}  // namespace engine
