/*
 * Answers which boxes a ray or another box touches, and turns the answers into pointer and trigger
 * steps on components. Rays and control listings search the world's colliders afresh through
 * collidersSeenBy, while triggers use colliders_, which each collider joins in its first frame.
 * Both kinds of step reach an object's components through tell. Handles are weak, so what is
 * destroyed drops out of colliders_ and pressed_ by itself.
 */
#include "platform/engine/physics.h"

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

std::vector<Collider*> collidersSeenBy(const Camera& camera)
{
    std::vector<Collider*> colliders = world().findComponents<Collider>();
    std::erase_if(colliders, [&](const Collider* collider) {
        return !collider->enabled || collider->object().effectiveLayer() != camera.layer;
    });
    return colliders;
}

}  // namespace

Bounds Collider::worldBounds() const
{
    return box.transformed(object().matrix());
}

// Clips the ray against the box one axis at a time in the object's own space; it hits if some
// stretch lies between all three pairs of faces. On one axis, size 2, origin -5 and direction 1
// give enter 4 and leave 6.
std::optional<float> Collider::hitBy(const Ray& ray) const
{
    const Vec3 origin = object().toLocal(ray.origin) - box.centre;
    // Divided by the scale but not normalised again, so distances along the local ray still equal
    // those along the world ray.
    const Vec3 direction = glm::conjugate(object().rotation()) * ray.direction / object().scale();
    // Starting at 0 makes a ray that begins inside the box hit at 0, and rules out a box wholly
    // behind it, whose leave is negative.
    float enter = 0;
    float leave = kEndless;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = box.size[axis] / 2;
        if (direction[axis] != 0) {
            const float low = (-half - origin[axis]) / direction[axis];
            const float high = (half - origin[axis]) / direction[axis];
            enter = std::max(enter, std::min(low, high));
            leave = std::min(leave, std::max(low, high));
        } else if (std::abs(origin[axis]) > half) {
            return std::nullopt;
        }
    }
    // An object scaled to nothing has no space of its own, and no ray hits it.
    const bool isFinite = !glm::any(glm::isnan(origin)) && !glm::any(glm::isinf(origin));
    return isFinite && enter <= leave ? std::optional{enter} : std::nullopt;
}

void Collider::onFirstFrame()
{
    Engine::current().physics().colliders_.emplace_back(this);
}

Object* raycast(const Camera& camera, Vec2 screenPoint, float maxDistance)
{
    const Ray ray = camera.rayThrough(screenPoint);
    Object* nearest = nullptr;
    for (const Collider* collider : collidersSeenBy(camera)) {
        if (const std::optional<float> distance = collider->hitBy(ray); distance && *distance <= maxDistance) {
            // Each hit shortens the reach, so later colliders must be at least as near; on an
            // exact tie the later one wins.
            maxDistance = *distance;
            nearest = &collider->object();
        }
    }
    return nearest;
}

template <class Step>
void Physics::tell(Object& object, Step step)
{
    for (std::size_t i = 0; i < object.components().size(); ++i) {  // NOLINT(modernize-loop-convert): steps add more
        // The component is held by pointer, so this reference stays valid when a step adds another
        // and the vector reallocates.
        if (Component& component = *object.components()[i]; component.isRunning()) {
            step(component);
        }
    }
}

void Physics::runPointerSteps(const Input& input)
{
    if (input.mouseWentDown()) {
        pressed_ = nullptr;
        const std::vector<Camera*> cameras = Camera::inDrawingOrder();
        // Walks the drawing order backwards, so the camera drawn last, on top, gets the press
        // first and those beneath only if it hits nothing.
        for (auto camera = cameras.rbegin(); camera != cameras.rend() && !pressed_; ++camera) {
            pressed_ = raycast(**camera, input.mousePosition(), kEndless);
        }
        if (pressed_) {
            tell(*pressed_, [](Component& component) { component.onPointerDown(); });
        }
    }
    if (input.mouseWentUp() && pressed_) {
        // The release goes to the object that was pressed, wherever the pointer is now. pressed_
        // is cleared before the steps run.
        tell(*std::exchange(pressed_, nullptr), [](Component& component) { component.onPointerUp(); });
    }
}

void Physics::runTriggers()
{
    std::erase_if(colliders_, [](const Ref<Collider>& collider) { return !collider; });
    for (const Ref<Collider>& handle : colliders_) {
        Collider* trigger = handle.get();
        if (trigger == nullptr || !trigger->isTrigger || !trigger->isRunning()) {
            continue;
        }
        // The list is rebuilt on each run and compared with the last one, so a collider that stays
        // inside is announced once, and again only after it has left and come back. A trigger that
        // isn't running skips this and keeps its old list.
        const std::vector<Ref<Collider>> before = std::exchange(trigger->inside_, {});
        for (const Ref<Collider>& other : colliders_) {
            if (other && other != handle && other->isRunning() &&
                trigger->worldBounds().overlaps(other->worldBounds())) {
                trigger->inside_.push_back(other);
                if (std::ranges::find(before, other) == before.end()) {
                    tell(trigger->object(), [&entered = other->object()](Component& c) { c.onTriggerEnter(entered); });
                }
            }
        }
    }
}

void Physics::listControls(std::vector<Control>& controls)
{
    for (const Camera* camera : Camera::inDrawingOrder()) {
        for (const Collider* collider : collidersSeenBy(*camera)) {
            if (!collider->controlName.empty() && (!collider->takesPress || collider->takesPress())) {
                const Vec3 centre = camera->worldToScreen(collider->worldBounds().centre);
                // Turns the y axis over: on a screen 600 high, 150 becomes 450. A collider that
                // two cameras see is listed twice.
                controls.push_back({collider->controlName, {centre.x, screenSize().y - centre.y}});
            }
        }
    }
}

}  // namespace engine
