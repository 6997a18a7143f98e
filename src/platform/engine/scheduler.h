#pragma once

#include "platform/engine/handle.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <list>

namespace engine {

/// Keeps the game's time and the routines that wait on it.
class Scheduler {
public:
    /// Seconds of game time since the start; pauses do not count.
    double now() const { return now_; }
    float frameTime() const { return frameTime_; }

    /// Runs `routine` up to its first wait, and keeps it for as long as `owner` exists.
    void start(Referable& owner, Routine routine);

    void beginFrame(double elapsed);
    void resumeDue();
    /// Tears down the routines whose owner is gone. Never call it from inside a routine.
    void dropOrphans();

private:
    struct Running {
        Ref<Referable> owner;
        Routine routine;
        std::uint64_t startFrame = 0;
    };

    std::list<Running> running_;  // a list, because routines start others while it is walked
    double now_ = 0;
    float frameTime_ = 1.0F / 60;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
