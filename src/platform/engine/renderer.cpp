/*
 * Keeps materials shared until a renderer asks for one to change, and copies then.
 */
#include "platform/engine/renderer.h"

namespace engine {

Material& Renderer::material(std::size_t index)
{
    if (index >= sharedMaterials.size()) {
        sharedMaterials.resize(index + 1);
    }
    SharedMaterial& slot = sharedMaterials[index];
    // A count of 0 is an empty slot and above 1 a shared one; both get a new material.
    if (slot.use_count() != 1) {
        slot = std::make_shared<Material>(slot ? *slot : Material{});
    }
    return *slot;
}

Color Renderer::materialColor() const
{
    return !sharedMaterials.empty() && sharedMaterials.front() ? sharedMaterials.front()->color : kWhite;
}

}  // namespace engine
