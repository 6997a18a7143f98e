/*
 * Moves a horse along x at a speed that drifts towards a random target. varyPace picks a new
 * target every few seconds, and onFrame eases towards it once the game has started. The completion
 * share worked out there drives both the placing in Game and the mini-map.
 */
#include "bonus/race/horse.h"

#include "bonus/race/game.h"

using namespace engine;

namespace {

constexpr float kSlowest = 1.75F;
constexpr float kFastest = 4;
constexpr float kShortestSpell = 1.15F;
constexpr float kLongestSpell = 3.25F;
/// The share of the gap to the target speed that is closed in a second.
constexpr float kResponse = 0.5F;

}  // namespace

void Horse::onFirstFrame()
{
    newPos = object().position();
    animator = object().require<Animator>();
    startRoutine(varyPace());
}

Routine Horse::varyPace()
{
    while (true) {
        newVelocity = rng().between(kSlowest, kFastest);
        co_await seconds(rng().between(kShortestSpell, kLongestSpell));
    }
}

void Horse::onFrame()
{
    if (!game->IsStarted) {
        return;
    }
    // From 2 towards 4, a frame of 0.02 seconds gives 2.02.
    Velocity = interpolate(Velocity, newVelocity, frameTime() * kResponse);
    newPos.x += Velocity * frameTime();
    object().setPosition(newPos);
    if (newPos.x >= trackManager->TrackWidth() * object().parent()->localScale.x) {
        // This frame still runs to its end, so the completion is brought up to date.
        enabled = false;
    }
    collisionSphere.Center = newPos;
    animator->speed = Velocity * AnimationSpeedDelta;

    const float start = lineX(kStartLineTag);
    trackCompletionPercentage = clamp01((newPos.x - start + collisionSphere.Radius) / (lineX(kFinishLineTag) - start));
}
