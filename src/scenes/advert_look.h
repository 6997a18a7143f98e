#pragma once

#include "platform/ads/screen.h"

namespace scenes {

/// The placeholders that show where a network's adverts would.
adverts::Look advertLook();

}  // namespace scenes
