/*
 * Forces a card blank's numbers into a usable range and only logs a missing shape id, so the
 * caller carries on.
 */
#include "bonus/cards/card_stock.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kLargestCorner = 0.25F;   // of the shorter side
constexpr float kSmallestCorner = 0.01F;  // of the longer side

}  // namespace

void CardStock::Validate()
{
    Size = glm::max(Size, Vec2{MinSize});
    // For a 2 by 3 card this caps the corner at 0.5; below 0.03 the next check makes corners
    // square.
    CornerSize = std::min(CornerSize, kLargestCorner * std::min(Size.x, Size.y));
    if (Smooth < 0 || CornerSize < kSmallestCorner * std::max(Size.x, Size.y)) {
        Smooth = 0;
    }
    if (Paper.empty()) {
        logError("Paper must be set to a valid shape from your atlas.");
    }
    if (TwoSided && Back.empty()) {
        logError("Back must be set to a valid shape from your atlas.");
    }
}
