#pragma once

#include "drive/driver.h"

namespace drive {

/// Carries out one line of the driver's language, which docs/driver.md describes, and gives one line of JSON.
std::string execute(Driver& driver, std::string_view line);

}  // namespace drive
