#pragma once

#include "platform/engine/renderer.h"

#include <map>
#include <memory>
#include <string>

namespace gui {

/// Images by name.
using Atlas = std::map<std::string, engine::Image>;

/// Draws one image of an atlas around its object's place on a canvas, and nothing if there is none of that name.
class AtlasSprite final : public engine::Renderer {
public:
    AtlasSprite() = default;
    AtlasSprite(std::shared_ptr<const Atlas> images, std::string name)
        : atlas(std::move(images)), spriteName(std::move(name))
    {
    }

    std::shared_ptr<const Atlas> atlas;
    std::string spriteName;

    void draw(const engine::DrawContext& context) const override;
};

}  // namespace gui
