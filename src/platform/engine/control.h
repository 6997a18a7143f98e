#pragma once

#include "platform/engine/math.h"

#include <string>

namespace engine {

/// Something that takes a press, so that the driver can find it by name and then tap it as a player would.
struct Control {
    std::string name;
    Vec2 centre{0};  // screen pixels from the top left
};

}  // namespace engine
