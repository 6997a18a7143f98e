#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/component.h"
#include "platform/engine/draw_list.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Light;

/// Both multiply the texture by the material's and the vertices' colours; Lit also by the lights.
enum class Shader { Unlit, Lit };

struct Material {
    Shader shader = Shader::Unlit;
    Image texture{};
    Color color = kWhite;
};

using SharedMaterial = std::shared_ptr<Material>;

/// All that a renderer needs to know to draw itself once.
struct DrawContext {
    DrawList& list;
    Mat4 worldToScreen;
    Mat4 localToWorld;
    /// The direction of +y on the screen: -1 through a camera, 1 on a canvas.
    float yDown = 1;
    /// Screen pixels to a design pixel.
    float screenScale = 1;
    float opacity = 1;
    std::span<const Light* const> lights;
    Color ambient;

    Mat4 localToScreen() const { return worldToScreen * localToWorld; }
};

/// A component that draws. Cameras draw renderers by `order` and then from far to near, each one whole;
/// a canvas draws them in the order of its tree.
class Renderer : public Component {
public:
    int order = 0;
    /// Changing one of these changes every renderer that shares it.
    std::vector<SharedMaterial> sharedMaterials;

    /// This renderer's own material: copied first if it is shared, and made if there is none.
    Material& material(std::size_t index = 0);

    virtual void draw(const DrawContext& context) const = 0;

protected:
    /// The colour of the first material, if there is one.
    Color materialColor() const;
};

/// Confines all that its object and that object's descendants draw to a rectangle of the screen.
class Mask final : public Component {
public:
    explicit Mask(Rect designArea) : area(designArea) {}

    Rect area;  // design pixels
};

}  // namespace engine
