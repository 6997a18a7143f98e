// The racecourse, laid out in design pixels as the camera sees it before the start.
#pragma once

#include "bonus/race/track_manager.h"
#include "scenes/kit/stage.h"

namespace scenes::race {

inline constexpr float kPixelsPerUnit = 50;
inline constexpr float kStartX = 160;
/// 46 units on, which a horse runs in about 17 s.
inline constexpr float kFinishX = kStartX + 46 * kPixelsPerUnit;
inline constexpr float kTrackTop = 300;
inline constexpr float kLaneHeight = 53;

/// The y of the middle of a lane; lane 0 is the farthest.
constexpr float laneY(int lane)
{
    return kTrackTop + 6 + (static_cast<float>(lane) + 0.5F) * kLaneHeight;
}

/// What is drawn over what. Within an order, what is added later is drawn later.
enum Order { kBackdrop = -1, kScenery, kOnTheTurf, kHorses, kForeground };

/// Adds the backdrop, the scenery, the track and its two lines to a stage before `camera`.
TrackManager& addCourse(const Stage& stage, const engine::Camera& camera);

}  // namespace scenes::race
