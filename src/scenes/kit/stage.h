#pragma once

#include "platform/engine.h"

namespace scenes {

/// Lays a scene out as the artist drew it. Every position is the centre of the thing, in design pixels from the
/// top left of the screen, whether the stage is a canvas or a plane before a camera and however deep the group.
/// What is added later is drawn later. A stage is a light value for use while a scene is built.
class Stage {
public:
    /// Makes `root` a canvas. The profile's displays have order -1, and panels 0 or more.
    static Stage canvas(engine::Object& root, int order = 0);
    /// A plane that faces `camera`, `distance` units ahead of it, with `root` moved to its middle.
    static Stage before(const engine::Camera& camera, float distance, engine::Object& root);

    /// The parent of what is added.
    engine::Object& object() const { return *root_; }

    /// A stage on a new child; scaling or turning that child does so about `at`.
    Stage group(std::string name, engine::Vec2 at = engine::kDesignSize / 2.0F) const;
    /// The same stage, but what it adds is drawn by a camera with this order.
    Stage withOrder(int order) const;

    engine::Object& add(std::string name, engine::Vec2 at) const;
    engine::SpriteRenderer& picture(std::string name, const engine::Image& image,
                                    engine::Vec2 at = engine::kDesignSize / 2.0F) const;
    /// A picture stretched to `size`, as a nine-patch if the image is one.
    engine::SpriteRenderer& picture(std::string name, const engine::Image& image, engine::Vec2 at,
                                    engine::Vec2 size) const;
    engine::Text& text(std::string name, std::string content, const engine::TextStyle& style, engine::Vec2 at,
                       float maxWidth = 0) const;
    engine::ParticleSystem& particles(std::string name, engine::Vec2 at, engine::ParticleRecipe recipe) const;

    /// A sprite that shows at its design size on this stage.
    engine::Sprite sprite(const engine::Image& image, engine::Vec2 pivot = engine::Vec2{0.5F}) const;
    engine::Vec3 toWorld(engine::Vec2 at) const;
    /// A size in design pixels as units of this stage.
    engine::Vec2 toUnits(engine::Vec2 size) const { return size / pixelsPerUnit_; }

private:
    Stage(engine::Object& root, engine::Vec3 corner, engine::Vec3 right, engine::Vec3 down);

    engine::Object* root_;
    engine::Vec3 corner_;
    engine::Vec3 right_;  // one design pixel
    engine::Vec3 down_;
    engine::Vec2 pixelsPerUnit_;
    int order_ = 0;
};

}  // namespace scenes
