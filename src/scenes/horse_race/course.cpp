#include "scenes/horse_race/course.h"

#include "bonus/race/fit_to_camera.h"
#include "scenes/kit/cues.h"
#include "scenes/kit/style.h"

namespace scenes::race {
namespace {

using namespace engine;

constexpr float kTrackHeight = 340;
constexpr float kTrackBottom = kTrackTop + kTrackHeight;
/// Horses stop where the track ends, which must be out of sight of a camera on the finish line.
constexpr float kTrackEnd = kFinishX + kDesignSize.x * 0.75F;

/// Repeats a picture from the left edge of the screen to `end`, standing on `bottom`.
Object& addRow(const Stage& stage, const std::string& picture, float bottom, float end)
{
    const Image tile = image(picture);
    const Stage row = stage.group(picture);
    for (Rect place = Rect::at({0, bottom - tile.size().y}, tile.size()); place.x < end; place.x = place.right()) {
        row.picture("Tile", tile, place.centre());
    }
    return row.object();
}

/// A row that passes at `pace` times the speed of the track, so that it seems farther away or nearer.
void addScenery(const Stage& stage, const Camera& camera, const std::string& picture, float bottom, float pace)
{
    const Ref<Object> row = addRow(stage, picture, bottom, kDesignSize.x + kFinishX * pace);
    const Ref<Object> eye = camera.object();
    everyFrame(*row, [row, eye, pace, start = eye->position().x] {
        row->localPosition.x = (eye->position().x - start) * (1 - pace);
    });
}

void addBackdrop(const Stage& stage, const Camera& camera)
{
    SpriteRenderer& backdrop = stage.withOrder(kBackdrop).picture("Backdrop", image("race/backdrop"));
    backdrop.object().setParent(camera.object());
    backdrop.object().add<FitToCamera>().BgSprite = backdrop;
}

void addLines(const Stage& stage)
{
    constexpr float kMiddle = kTrackTop + kTrackHeight / 2;
    constexpr float kSignY = kTrackTop - 74;

    Object& start = stage.add("StartLine", {kStartX, kMiddle});
    start.tag = kStartLineTag;
    start.add<Fill>(stage.toUnits({6, kTrackHeight}), kCream.withAlpha(0.85F));
    stage.picture("StartSign", image("race/start_sign"), {kStartX, kSignY});

    const Image chequer = image("race/finish_line");
    const float bandX = kFinishX + chequer.size().x / 2;
    stage.add("FinishLine", {kFinishX, kMiddle}).tag = kFinishLineTag;
    stage.picture("Chequer", chequer, {bandX, kMiddle});
    stage.picture("FinishSign", image("race/finish_sign"), {bandX, kSignY});
}

}  // namespace

TrackManager& addCourse(const Stage& stage, const Camera& camera)
{
    addBackdrop(stage, camera);
    addScenery(stage, camera, "race/orchard", kTrackTop, 0.55F);
    addRow(stage, "race/rail", kTrackTop, kTrackEnd);
    auto& track = addRow(stage, "race/track", kTrackBottom, kTrackEnd).add<TrackManager>();
    addLines(stage);
    addScenery(stage.withOrder(kForeground), camera, "race/verge", kTrackBottom, 1.6F);
    return track;
}

}  // namespace scenes::race
