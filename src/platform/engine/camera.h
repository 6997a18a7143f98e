#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <optional>

namespace engine {

/// Draws one layer of the world over the whole screen, looking along its object's +z. It clears nothing.
///
/// Its screen points are pixels from the bottom left, with the distance ahead of the camera as z.
class Camera final : public Component {
public:
    enum class Sorting { ByDistance, Orthographic };

    /// Half the height of the view, in units. Such a view has no near or far plane.
    float orthographicSize = 5;
    /// From the bottom of the view to its top. Setting it makes the view a perspective one.
    std::optional<float> fieldOfView;
    /// Width to height; the screen's if not set, and otherwise the picture is stretched to fill it.
    std::optional<float> aspect;
    /// Whether a perspective view orders things by their distance or by their depth along its axis.
    Sorting sorting = Sorting::ByDistance;
    /// Cameras of a higher depth draw later.
    int depth = 0;
    int layer = 0;
    /// What lit meshes get without any light.
    Color ambient{0.5F, 0.5F, 0.5F, 1};

    /// The oldest camera of layer 0, or null.
    static Camera* main();
    /// Those that are running, lowest depth first.
    static std::vector<Camera*> inDrawingOrder();

    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// 0..1 from the bottom left.
    Vec2 screenToViewport(Vec2 point) const;
    Ray rayThrough(Vec2 screenPoint) const;

    /// Takes the world to homogeneous screen pixels from the top left, as a DrawList wants them.
    Mat4 drawingMatrix() const;
    /// Things with a higher value are drawn first.
    float remoteness(Vec3 point) const;

private:
    Vec3 toView(Vec3 point) const;
    /// Half the width and height of the view at a distance.
    Vec2 halfExtent(float distance) const;
};

}  // namespace engine
