#pragma once

#include "platform/engine.h"

/// A named rectangle of a texture: the paper, the back, a suit, an index or a court figure.
struct CardShape {
    std::string Id;
    engine::Image Image{};
    /// The lower left and upper right corners, 0..1 across `Image` with v upwards.
    engine::Vec2 Min{0};
    engine::Vec2 Max{1};

    // The corners, clockwise from the top left.
    engine::Vec2 UV0() const { return {Min.x, Max.y}; }
    engine::Vec2 UV1() const { return Max; }
    engine::Vec2 UV2() const { return {Max.x, Min.y}; }
    engine::Vec2 UV3() const { return Min; }
};

/// All the shapes that cards are put together from.
class CardAtlas final : public engine::Component {
public:
    std::vector<CardShape> ShapeList;

    /// The first shape with exactly that id. Null if there is none, or if `id` is empty.
    const CardShape* FindById(std::string_view id) const;
};

/// How an atlas is to be packed from separate pictures.
class AtlasDesc final : public engine::Component {
public:
    struct Item {
        std::string AtlasShape;
        engine::Image Image{};
        float BorderPixels = 0;
    };

    engine::Ref<CardAtlas> Atlas;
    engine::Image Target;
    int Padding = 0;
    std::vector<Item> List;

    /// What keeps the atlas from being packed, if anything does.
    std::optional<std::string> Validate() const;
};
