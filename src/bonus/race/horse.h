#pragma once

#include "bonus/race/track_manager.h"

#include <limits>

class Game;

struct Sphere2 {
    engine::Vec2 Center{0};
    float Radius = 0;
};

/// One runner. It gallops along +x at a speed that drifts towards a target, which it draws anew every few seconds.
/// Its object needs an animator and a parent.
class Horse final : public engine::Component {
public:
    static constexpr int kUnplaced = std::numeric_limits<int>::max();

    engine::Color MinimapColor;
    /// Units a second.
    float Velocity = 0;
    /// The animator's speed for each unit of `Velocity`.
    float AnimationSpeedDelta = 0.5F;
    int Place = kUnplaced;
    std::string Name;
    engine::Ref<Game> game;
    /// The radius reaches to the horse's nose.
    Sphere2 collisionSphere;
    engine::Ref<TrackManager> trackManager;

    /// 0 with its nose on the start line, and 1 from the finish line on.
    float TrackCompletionPercentage() const { return trackCompletionPercentage; }
    bool isPlaced() const { return Place != kUnplaced; }

private:
    void onFirstFrame() override;
    void onFrame() override;

    engine::Routine varyPace();

    engine::Vec3 newPos{0};
    engine::Ref<engine::Animator> animator;
    float trackCompletionPercentage = 0;
    float newVelocity = 0;
};
