/*
 * Converts between world, view and screen, and decides the order in which cameras and the things
 * they see are drawn. The conversions share halfExtent(), the one place where perspective and
 * orthographic views differ in size, so picking and drawing agree. Screen points here count from
 * the bottom left, whereas drawingMatrix() counts from the top left.
 */
#include "platform/engine/camera.h"

#include "platform/engine/runtime.h"
#include "platform/engine/world.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

Camera* Camera::main()
{
    const std::vector<Camera*> cameras = world().findComponents<Camera>();
    const auto found = std::ranges::find(cameras, 0, &Camera::layer);
    return found != cameras.end() ? *found : nullptr;
}

std::vector<Camera*> Camera::inDrawingOrder()
{
    std::vector<Camera*> cameras = world().findComponents<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled; });
    // Being stable, the sort leaves cameras of equal depth in the order in which the world lists
    // them.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Vec3 Camera::toView(Vec3 point) const
{
    // For a unit quaternion the conjugate is the inverse rotation.
    return glm::conjugate(object().rotation()) * (point - object().position());
}

Vec2 Camera::halfExtent(float distance) const
{
    // A field of view of 90 degrees gives a half height of 10 at distance 10; an orthographic view
    // ignores the distance.
    const float height = fieldOfView ? distance * std::tan(radians(*fieldOfView / 2)) : orthographicSize;
    return {height * aspect.value_or(screenSize().x / screenSize().y), height};
}

Vec3 Camera::worldToScreen(Vec3 point) const
{
    const Vec3 seen = toView(point);
    // The division gives -1 to 1 across the view, which is then mapped to 0 to 1 and to pixels.
    return {(Vec2{seen} / halfExtent(seen.z) + 1.0F) / 2.0F * screenSize(), seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const
{
    const Vec3 seen{(screenToViewport(point) * 2.0F - 1.0F) * halfExtent(point.z), point.z};
    return object().position() + object().rotation() * seen;
}

Vec2 Camera::screenToViewport(Vec2 point) const
{
    return point / screenSize();
}

Ray Camera::rayThrough(Vec2 screenPoint) const
{
    // At distance 0 a perspective view has no extent, so its rays all start at the camera;
    // orthographic rays start side by side and run parallel.
    const Vec3 origin = screenToWorld({screenPoint, 0});
    return {origin, glm::normalize(screenToWorld({screenPoint, 1}) - origin)};
}

Mat4 Camera::drawingMatrix() const
{
    const Vec2 centre = screenSize() / 2.0F;
    // Pixels per unit at distance 1; in perspective, the later division by w shrinks this with
    // distance.
    const Vec2 zoom = centre / halfExtent(1);
    Mat4 projection{0};
    projection[0].x = zoom.x;
    projection[1].y = -zoom.y;
    // Column 2 multiplies the centre by the depth, which the division by w undoes; column 3 adds
    // it unchanged, with w staying 1.
    projection[fieldOfView ? 2 : 3] = {centre, 0, 1};  // in perspective, w is the distance ahead
    return projection * glm::mat4_cast(glm::conjugate(object().rotation())) * translation(-object().position());
}

float Camera::remoteness(Vec3 point) const
{
    const Vec3 seen = toView(point);
    return fieldOfView && sorting == Sorting::ByDistance ? glm::length(seen) : seen.z;
}

}  // namespace engine
