/*
 * Fits the background once, at creation, so later changes of view are not followed.
 */
#include "bonus/race/fit_to_camera.h"

#include <algorithm>

using namespace engine;

void FitToCamera::onCreate()
{
    const Ref<Camera> camera = Camera::main();
    const Vec2 view = screenSize() * (2 * camera->orthographicSize / screenSize().y);
    const Vec2 size = BgSprite->sprite.size();
    // A 16 by 9 view and an 8 by 6 sprite give 2.
    const float scale = std::max(view.x / size.x, view.y / size.y);
    object().setPosition(camera->object().position() + Vec3{(size.x * scale - view.x) / 2, 0, 0});
    object().localScale = {scale, scale, 1};
}
