#pragma once

#include "app/options.h"
#include "platform/ads.h"
#include "platform/engine/engine.h"
#include "platform/notify.h"
#include "platform/prefs.h"
#include "platform/web.h"
#include "services/stand_ins.h"

namespace app {

inline constexpr const char* kTitle = "Orchard Glow Slots";

/// One run of the game: the engine and its services, with the first scene requested. It has no window; the
/// desktop's main loop or the driver steps it.
class Application {
public:
    Application(const Options& options, engine::Host& host, engine::SoundDevice& soundDevice);

    engine::Engine& engine() { return engine_; }

private:
    prefs::Store store_;
    notify::Schedule notifications_;
    services::StandIns standIns_;
    web::Client web_;
    adverts::Networks adverts_;
    engine::Engine engine_;  // last, so that the game's objects end before the services that they use
};

}  // namespace app
