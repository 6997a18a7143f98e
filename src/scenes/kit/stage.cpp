/*
 * Turns design pixels into world positions with a corner and two vectors, each the step for one
 * pixel. Everything added passes through `add`, which finds the world position and converts it to
 * the parent's local space. Groups and reordered stages are copies that share this mapping and
 * differ in parent or order.
 */
#include "scenes/kit/stage.h"

namespace scenes {

using namespace engine;

// Both steps must have a length above zero: one of 0.01 units gives 100 pixels per unit.
Stage::Stage(Object& root, Vec3 corner, Vec3 right, Vec3 down)
    : root_(&root), corner_(corner), right_(right), down_(down),
      pixelsPerUnit_(1 / glm::length(right), 1 / glm::length(down))
{
}

Stage Stage::canvas(Object& root, int order)
{
    root.add<Canvas>(order);
    return {root, Vec3{0}, {1, 0, 0}, {0, 1, 0}};
}

Stage Stage::before(const Camera& camera, float distance, Object& root)
{
    const auto seen = [&](float x, float y) { return camera.screenToWorld({Vec2{x, y} * screenSize(), distance}); };
    // The root is posed before anything is added, since `add` converts positions with the root's
    // transform as it is then.
    root.setPosition(seen(0.5F, 0.5F));
    root.setRotation(camera.object().rotation());
    root.layer = camera.layer;
    // Screen fractions count y upwards, so (0, 1) is the top left and (0, 0) the bottom left.
    // Dividing each edge by the design size leaves the step for one pixel.
    const Vec3 corner = seen(0, 1);
    return {root, corner, (seen(1, 1) - corner) / kDesignSize.x, (seen(0, 0) - corner) / kDesignSize.y};
}

Stage Stage::group(std::string name, Vec2 at) const
{
    Stage inner = *this;
    // Only the parent changes. Positions given to the inner stage still count from the top left of
    // the screen, not from the group.
    inner.root_ = &add(std::move(name), at);
    return inner;
}

Stage Stage::withOrder(int order) const
{
    Stage ordered = *this;
    ordered.order_ = order;
    return ordered;
}

Object& Stage::add(std::string name, Vec2 at) const
{
    // Exactly in the parent's plane, so that rounding cannot change what is drawn over what.
    return root_->addChild(std::move(name), {Vec2{root_->toLocal(toWorld(at))}, 0});
}

SpriteRenderer& Stage::picture(std::string name, const Image& image, Vec2 at) const
{
    auto& renderer = add(std::move(name), at).add<SpriteRenderer>(sprite(image));
    renderer.order = order_;
    return renderer;
}

SpriteRenderer& Stage::picture(std::string name, const Image& image, Vec2 at, Vec2 size) const
{
    SpriteRenderer& renderer = picture(std::move(name), image, at);
    renderer.stretchedSize = size;
    return renderer;
}

Text& Stage::text(std::string name, std::string content, const TextStyle& style, Vec2 at, float maxWidth) const
{
    auto& renderer = add(std::move(name), at).add<Text>(std::move(content), style, maxWidth);
    renderer.order = order_;
    return renderer;
}

ParticleSystem& Stage::particles(std::string name, Vec2 at, ParticleRecipe recipe) const
{
    auto& system = add(std::move(name), at).add<ParticleSystem>(std::move(recipe));
    system.order = order_;
    return system;
}

Sprite Stage::sprite(const Image& image, Vec2 pivot) const
{
    return {image, pixelsPerUnit_, pivot};
}

Vec3 Stage::toWorld(Vec2 at) const
{
    return corner_ + right_ * at.x + down_ * at.y;
}

}  // namespace scenes
