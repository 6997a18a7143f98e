#include "app/application.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/main_loop.h"
#include "platform/desktop/speakers.h"

#include <cstdio>
#include <cstdlib>

namespace {

int play(const app::Options& given)
{
    desktop::catchQuitSignals();
    app::Options options = given;
    if (options.dataDir.empty()) {
        options.dataDir = desktop::userDataFolder();
    }
    desktop::DesktopHost host;
    desktop::Speakers speakers;
    std::optional<app::Application> application{std::in_place, options, host, speakers};
    desktop::Window window{desktop::Window::Kind::Desktop, app::kTitle, options.size};
    window.setIcon(application->engine().assets().pictureFile("app_icon", 1));
    speakers.open();
    desktop::runMainLoop(application->engine(), window, options.frames);
    application.reset();

    // All is saved. The system takes back the window and the sound device at once, where SDL would wait on them.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv)
{
    return app::runProgram(app::Program::Game, argc, argv, play);
}
