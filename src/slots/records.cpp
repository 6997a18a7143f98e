/*
 * Switches the visibility and faces of scene objects, doing nothing where one is unset, and turns
 * enum values into the names used for them.
 */
#include "slots/records.h"

void LineInfo::setShown(bool shown) const
{
    if (lineParent) {
        lineParent->setActive(shown);
    }
}

void ButtonInfo::show(const engine::Sprite& face) const
{
    if (sprite) {
        sprite->require<engine::SpriteRenderer>().sprite = face;
    }
}

std::string nameOf(ButtonInfo::FunctionType kind)
{
    // The enum's value is the index, so the order must follow FunctionType: PayTable is 5.
    constexpr std::array kNames{"Spin",   "DecreaseLines", "IncreaseLines", "DecreaseBet", "IncreaseBet", "PayTable",
                                "MaxBet", "Settings",      "Lobby",         "Boost",       "CollectBonus"};
    return kNames.at(static_cast<std::size_t>(kind));
}

std::string nameOf(DisplayInfo::FunctionType kind)
{
    constexpr std::array kNames{"LineCount", "BetAmount", "TotalBet", "TotalWin"};
    return kNames.at(static_cast<std::size_t>(kind));
}
