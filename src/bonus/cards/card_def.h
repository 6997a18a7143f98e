#pragma once

#include "bonus/cards/card_atlas.h"
#include "bonus/cards/card_stock.h"

/// What is printed on one card. The strings are ids of shapes in `Atlas`.
struct CardDef {
    CardDef(engine::Ref<CardAtlas> atlas, engine::Ref<CardStock> stock, std::string text, std::string symbol,
            int pattern)
        : Atlas(atlas), Stock(stock), Text(std::move(text)), Symbol(std::move(symbol)), Pattern(pattern)
    {
    }

    engine::Ref<CardAtlas> Atlas;
    engine::Ref<CardStock> Stock;
    /// The index in two of the corners.
    std::string Text;
    /// The suit.
    std::string Symbol;
    /// The number of pips, 0 to 10.
    int Pattern;
    /// A picture that takes the place of the pips.
    std::string Image;
    /// The picture is shown once, and not twice with the lower one upside down.
    bool FullImage = false;
};

/// Decks and cards share their descriptions.
using SharedCardDef = std::shared_ptr<const CardDef>;

inline bool isRedSuit(std::string_view symbol)
{
    return symbol == "Heart" || symbol == "Diamond";
}
