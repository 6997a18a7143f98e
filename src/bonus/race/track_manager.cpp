/*
 * Finds where a tagged line stands and lays the track's tiles end to end on the first frame.
 */
#include "bonus/race/track_manager.h"

using namespace engine;

float lineX(std::string_view tag)
{
    const Ref<Object> line = world().findByTag(tag);
    return line->position().x;
}

void TrackManager::onFirstFrame()
{
    const Vec2 first = object().children().at(0)->localPosition;
    for (Object* tile : object().children()) {
        tile->localPosition = {first.x + trackWidth, first.y, 0};
        // Added after placing the tile, so widths 10 and 8 put three tiles at offsets 0, 10 and
        // 18.
        trackWidth += tile->require<SpriteRenderer>().sprite.size().x;
    }
}
