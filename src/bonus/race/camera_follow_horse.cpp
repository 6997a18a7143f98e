/*
 * Waits until the horse's x reaches the camera, snaps to it and then chases it with a limited
 * change of speed. At the finish line it stops on the line and disables itself.
 */
#include "bonus/race/camera_follow_horse.h"

#include "bonus/race/track_manager.h"

#include <algorithm>

using namespace engine;

namespace {

/// The share of its speed that the camera can gain or lose in a frame.
constexpr float kAgility = 0.3F;

}  // namespace

void CameraFollowHorse::onFrame()
{
    if (!HorseTransform) {
        return;
    }
    Vec3 position = object().position();
    const float horseX = HorseTransform->position().x;
    if (startFollowing) {
        // At a speed of 5 the limit is 1.5, so this frame's speed lies between 3.5 and 6.5.
        const float maxSpeedChange = cameraSpeed * kAgility;
        const float speedToArrive = (horseX - position.x) / frameTime();
        cameraSpeed += std::clamp(speedToArrive - cameraSpeed, -maxSpeedChange, maxSpeedChange);
        position.x += cameraSpeed * frameTime();
    } else if (horseX >= position.x) {
        startFollowing = true;
        position.x = horseX;
    }

    if (const float finish = lineX(kFinishLineTag); position.x >= finish) {
        position.x = finish;
        enabled = false;
    }
    object().setPosition(position);
}
