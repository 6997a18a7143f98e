/*
 * Applies each look that is switched on to the renderer's material, once. An empty list skips the
 * material or texture, while the colour falls back to random channels.
 */
#include "slots/effects/random_look.h"

using namespace engine;

namespace {

template <class T>
const T& anyOf(const std::vector<T>& choices)
{
    return choices.at(rng().integer(0, static_cast<int>(choices.size())));
}

}  // namespace

void RandomLook::onFirstFrame()
{
    // Goes first, because assigning a whole material would overwrite a texture or colour set
    // before it.
    if (randommaterial && !materials.empty()) {
        RandomMaterial();
    }
    if (randomtexture && !textures.empty()) {
        RandomTexture();
    }
    if (randomcolor) {
        RandomColor(!colors.empty());
    }
}

void RandomLook::RandomMaterial()
{
    object().require<Renderer>().material() = *anyOf(materials);
}

void RandomLook::RandomTexture()
{
    object().require<Renderer>().material().texture = anyOf(textures);
}

void RandomLook::RandomColor(bool preset)
{
    object().require<Renderer>().material().color =
        preset ? anyOf(colors) : Color{rng().unit(), rng().unit(), rng().unit()};
}
