#pragma once

#include "platform/engine.h"

/// Gives its object's renderer a material, a texture and a colour by chance, in its first frame.
class RandomLook : public engine::Component {
public:
    bool randommaterial = false;
    bool randomtexture = false;
    bool randomcolor = false;
    std::vector<engine::SharedMaterial> materials;
    std::vector<engine::Image> textures;
    /// Without these, any opaque colour may come up.
    std::vector<engine::Color> colors;

protected:
    void onFirstFrame() override;

private:
    void RandomMaterial();
    void RandomTexture();
    void RandomColor(bool preset);
};
