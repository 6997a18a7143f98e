/*
 * Builds a card's mesh once and moves the card through its flight, frame by frame. SetFlyTarget
 * only records the flight; onFrame then advances it until its time is up.
 */
#include "bonus/cards/card.h"

#include <cmath>

using namespace engine;

namespace {

/// Towards the viewer, at the middle of the flight.
constexpr float kLift = 2;
constexpr float kLiftArc = 3.14F;
/// The share of the flight for which the card stays face down.
constexpr float kTurnStart = 0.25F;
constexpr float kFaceDown = -180;

}  // namespace

void Card::TryBuild()
{
    if (!m_built) {
        Rebuild();
        m_built = true;
    }
}

void Card::SetFlyTarget(Vec3 source, Vec3 target, float duration)
{
    m_flying = true;
    m_flyTime = timeSinceStart();
    m_flyDuration = duration;
    m_flySource = source;
    m_flyTarget = target;
}

void Card::onFrame()
{
    TryBuild();
    if (m_flying) {
        fly();
    }
}

void Card::fly()
{
    const auto elapsed = static_cast<float>(timeSinceStart() - m_flyTime);
    // Landing sets the exact end pose, and a duration of zero lands here before the division
    // below.
    if (elapsed >= m_flyDuration) {
        object().setPosition(m_flyTarget);
        object().setRotation(kNoRotation);
        m_flying = false;
        return;
    }
    const float flown = elapsed / m_flyDuration;
    // The turn has its own progress within the flight: at 0.625 flown it is (0.625 - 0.25) / 0.75
    // = 0.5, before easing.
    const float turned = ease(Ease::In, (flown - kTurnStart) / (1 - kTurnStart));
    object().setPosition(interpolate(m_flySource, m_flyTarget, flown) - Vec3{0, 0, kLift * std::sin(flown * kLiftArc)});
    object().setRotation(eulerAngles(0, (1 - turned) * kFaceDown, 0));
}
