/*
 * Builds the blackjack deck on one root object, which carries the deck, the stock with a card's
 * measures and the atlas with its shapes. The shapes are cut from a single picture by a table of
 * rows, where each id takes the next cell to the right. Measures are written in pixels and divided
 * by kCardPixelsPerUnit, so that cards and frame share one scale.
 */
#include "scenes/blackjack/pack.h"

namespace scenes {
namespace {

using namespace engine;

constexpr std::string_view kAtlas = "cards/atlas";
constexpr Vec2 kCardSize{160, 224};
constexpr float kCardMargin = 18;
constexpr Rect kFrame{514, 2, 176, 240};

/// Equal cells side by side in the atlas.
struct Row {
    Rect firstCell;
    std::vector<std::string> ids;
};

std::vector<CardShape> shapesOf(const Image& atlas)
{
    constexpr Vec2 kGutter{2};
    const std::vector<Row> rows{
        {{0, 0, 128, 98}, {"H-Jack", "S-Jack", "D-Jack", "C-Jack"}},
        {{0, 98, 128, 98}, {"H-Queen", "S-Queen", "D-Queen", "C-Queen"}},
        {{0, 196, 128, 98}, {"H-King", "S-King", "D-King", "C-King"}},
        {{0, 296, 128, 98}, {"Back"}},
        {{132, 296, 16, 16}, {"Paper"}},
        {{160, 296, 52, 52}, {"Heart", "Spade", "Diamond", "Club"}},
        {{0, 398, 36, 36}, {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}},
    };
    // Pixels count down from the top of the atlas but v counts up from the bottom, so y = 0 gives
    // v = 1.
    const auto uv = [&](float x, float y) { return Vec2{x, atlas.size().y - y} / atlas.size(); };

    std::vector<CardShape> shapes;
    for (const Row& row : rows) {
        Rect area = row.firstCell.inset(kGutter);
        for (const std::string& id : row.ids) {
            shapes.push_back({id, atlas, uv(area.x, area.bottom()), uv(area.right(), area.y)});
            // Steps by the whole cell and not by the inset area, or the gutters would add up along
            // the row.
            area.x += row.firstCell.width;
        }
    }
    return shapes;
}

CardStock& addStock(Object& owner)
{
    auto& stock = owner.add<CardStock>();
    stock.Smooth = 5;
    stock.Back = "Back";
    stock.Paper = "Paper";
    // 160 by 224 pixels at 64 to a unit make 2.5 by 3.5 units.
    stock.Size = kCardSize / kCardPixelsPerUnit;
    stock.CornerSize = kCardMargin / kCardPixelsPerUnit;
    stock.Border = Vec2{stock.CornerSize};
    stock.DefaultMaterial = std::make_shared<Material>();
    return stock;
}

}  // namespace

CardDeck& addPack()
{
    Object& pack = world().create("OrchardPack");
    auto& deck = pack.add<DeckStandard>();
    deck.Stock = addStock(pack);
    deck.Atlas = pack.add<CardAtlas>();
    deck.Atlas->ShapeList = shapesOf(image(kAtlas));
    return deck;
}

Sprite cardFrame()
{
    return {image(kAtlas).part(kFrame), Vec2{kCardPixelsPerUnit}};
}

}  // namespace scenes
