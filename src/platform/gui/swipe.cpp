#include "platform/gui/swipe.h"

#include <algorithm>
#include <cmath>

namespace gui {
namespace {

using namespace engine;

constexpr float kMemorySeconds = 0.2F;
/// Nearer to the origin than this the grip slips, or the least movement there would whip things round.
constexpr float kGripRadius = 50;
constexpr float kDoubtfulTurn = 1;

}  // namespace

float Swipe::moveTo(Vec2 point, double time)
{
    const float across = point_.x * point.y - point_.y * point.x;
    const float along = std::max(glm::dot(point_, point), kGripRadius * kGripRadius);
    const float turn = std::atan2(across, along) / radians(1);

    std::erase_if(steps_, [time](const Step& step) { return step.time <= time - kMemorySeconds; });
    steps_.push_back({time, glm::distance(point_, point), turn});
    point_ = point;
    return turn;
}

float Swipe::speed() const
{
    return recent(&Step::length) / kMemorySeconds;
}

int Swipe::direction() const
{
    return recent(&Step::turn) < -kDoubtfulTurn ? -1 : 1;
}

float Swipe::recent(float Step::*quantity) const
{
    float sum = 0;
    for (const Step& step : steps_) {
        sum += step.*quantity;
    }
    return sum;
}

}  // namespace gui
