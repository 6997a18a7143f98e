#pragma once

#include "platform/engine.h"

/// Moves its camera along x with a horse, from when that horse reaches it until the finish line.
///
/// Its speed changes by a share of itself, so once it has all but stopped it is slow to get going again. Put it
/// far enough down the track that the horse comes by at a gallop.
class CameraFollowHorse final : public engine::Component {
public:
    engine::Ref<engine::Object> HorseTransform;

private:
    void onFrame() override;

    bool startFollowing = false;
    /// Units a second.
    float cameraSpeed = 5;
};
