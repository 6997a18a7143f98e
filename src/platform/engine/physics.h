// Boxes for rays, presses and triggers. Nothing here moves anything.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/control.h"
#include "platform/engine/math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Input;

class Collider final : public Component {
public:
    explicit Collider(Vec3 size, Vec3 centre = Vec3{0}) : box{centre, size} {}

    Bounds box;  // in the object's space
    /// A trigger tells its object's components when another collider enters it.
    bool isTrigger = false;

    /// Set on a collider that the player presses, so that it is listed among the screen's controls.
    std::string controlName;
    /// For a control whose presses the game ignores at times.
    std::function<bool()> takesPress;

    Bounds worldBounds() const;
    /// How far along the ray it is hit, if it is.
    std::optional<float> hitBy(const Ray& ray) const;

private:
    friend class Physics;

    void onFirstFrame() override;

    std::vector<Ref<Collider>> inside_;
};

/// Marks an object as a character that the player walks about.
class CharacterController final : public Component {};

/// The object of the nearest collider in the camera's layer under a screen point, or null.
Object* raycast(const Camera& camera, Vec2 screenPoint, float maxDistance);

/// The engine's part: it runs the pointer and trigger steps.
class Physics {
public:
    void runPointerSteps(const Input& input);
    void runTriggers();
    /// Appends the named colliders that a camera shows and that take a press now.
    static void listControls(std::vector<Control>& controls);

private:
    friend class Collider;

    template <class Step>
    static void tell(Object& object, Step step);

    std::vector<Ref<Collider>> colliders_;
    Ref<Object> pressed_;
};

}  // namespace engine
