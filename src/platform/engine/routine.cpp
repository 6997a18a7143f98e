#include "platform/engine/routine.h"

namespace engine {
namespace {

/// Durations are floats, so 0.4 s is a hair more than 24 frames; without this it would take 25.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

Routine::~Routine()
{
    if (frame_) {
        frame_.destroy();
    }
}

bool Routine::isWaitOver(double now, const Referable& owner)
{
    const promise_type::Wait& wait = frame_.promise().wait;
    if (const auto* until = std::get_if<promise_type::Until>(&wait)) {
        return now + kRoundingSlack >= until->time;
    }
    if (const auto* nested = std::get_if<Routine*>(&wait)) {
        return (*nested)->advance(now, owner);
    }
    const auto* work = std::get_if<Pending*>(&wait);
    return work == nullptr || (*work)->isDone();
}

bool Routine::advance(double now, const Referable& owner)
{
    while (!frame_.done() && isWaitOver(now, owner) && owner.exists()) {
        promise_type& promise = frame_.promise();
        promise.now = now;
        frame_.resume();
        if (!std::holds_alternative<Routine*>(promise.wait)) {
            break;  // only a nested routine begins at once; every other wait lasts into a later frame
        }
    }
    return frame_.done();
}

}  // namespace engine
