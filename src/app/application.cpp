#include "app/application.h"

#include "app/scene_list.h"
#include "build_settings.h"
#include "profile/hand_off.h"

#include <random>

namespace app {
namespace {

scenes::Settings sceneSettings()
{
    return {.storeHost = build::kStoreHost, .privacyHost = build::kPrivacyHost};
}

}  // namespace

Application::Application(const Options& options, engine::Host& host, engine::SoundDevice& soundDevice)
    : store_(options.dataDir), notifications_(host), engine_({
                                                         .host = host,
                                                         .soundDevice = soundDevice,
                                                         .seed = options.seed ? *options.seed : std::random_device{}(),
                                                         .windowSize = options.size.value_or(engine::kDesignSize),
                                                         .scenes = sceneList(sceneSettings()),
                                                         .afterSteps = [this] { store_.commit(); },
                                                     })
{
    resetHandOff();
    if (!options.scene.empty()) {
        engine::loadScene(options.scene);
    }
}

}  // namespace app
