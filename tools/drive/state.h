#pragma once

#include "drive/driver.h"

#include <nlohmann/json_fwd.hpp>

namespace drive {

/// The answer to `state`.
nlohmann::ordered_json describeState(Driver& driver);

}  // namespace drive
