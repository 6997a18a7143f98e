/*
 * Finds shapes by id, and reports the first setting missing from an atlas description.
 */
#include "bonus/cards/card_atlas.h"

#include <algorithm>

const CardShape* CardAtlas::FindById(std::string_view id) const
{
    if (id.empty()) {
        return nullptr;
    }
    const auto found = std::ranges::find(ShapeList, id, &CardShape::Id);
    // The result points into ShapeList, so changing the list can invalidate it.
    return found != ShapeList.end() ? &*found : nullptr;
}

std::optional<std::string> AtlasDesc::Validate() const
{
    if (!Atlas) {
        return "Atlas property is not set.";
    }
    if (List.empty()) {
        return "List of shapes is empty.";
    }
    return std::nullopt;
}
