// Plays through every scene in a real window with sound, drawing each frame. Prints a line of CPU milliseconds a
// frame and the most draw calls for each kind of screen, and last the peak memory in MiB.
//
//   bench-tour DATA_FOLDER
#include "usage.h"

#include "drive/player.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/speakers.h"
#include "platform/desktop/window.h"
#include "slots/corvane_slots.h"

#include <cstdio>

namespace {

// The milliseconds are a sum over the frames, divided only when printed; drawCalls is the highest
// count of a single frame.
struct Cost {
    double milliseconds = 0;
    int frames = 0;
    std::size_t drawCalls = 0;
};

// Gives the key under which a frame's cost is filed. Several conditions can hold at once and the
// first in the list wins, so an advert over a spinning machine counts as an advert. Scenes without
// a machine go by their own name.
std::string kindOfScreen(drive::Driver& driver)
{
    const auto* machine = engine::world().findComponent<CorvaneSlots>();
    if (machine == nullptr) {
        return driver.scene();
    }
    for (const auto& [applies, kind] :
         {std::pair{driver.control("CloseAdvert").has_value(), "advert"},
          {machine->isBoost || machine->doubleWin, "pop-up"},
          {machine->QuitPanel->isActive() || machine->BonusSpinPanel->isActive(), "panel"},
          {machine->fadeValue == 0, "chests"},
          {machine->userData->inBonusGame, "intro"},
          {machine->spinning, "spinning"},
          {machine->bigWin->isActive(), "big-win"},
          {machine->coinShower->emitting, "coin-shower"}}) {
        if (applies) {
            return std::string{"Plumtide:"} + kind;
        }
    }
    return "Plumtide:idle";
}

bool visitEverything(drive::Driver& driver)
{
    // Goes to the machine, opens a screen with one button, types a name, presses something there
    // and returns. Only the first press and the two returns decide the result; the typing and the
    // second press may fail.
    const auto visit = [&](const char* button, const char* pressThere) {
        const bool pressed = drive::returnToMachine(driver) && driver.press(button);
        driver.wait(1);
        std::ignore = driver.type("Ann");
        std::ignore = driver.press(pressThere);
        driver.wait(1);
        return pressed && drive::returnToMachine(driver);
    };

    bool well = visit("PayTable", "Save Score") && visit("Boost", "Double Payout");
    for (int bonus = 0; bonus < 5; ++bonus) {
        // Once well is false the short circuit skips the remaining steps, while the plain waits
        // still run.
        well = well && drive::startBonus(driver) && drive::returnToMachine(driver);
        driver.wait(2);
    }
    // The number of spins is open: it goes on until a spin ends with the big win showing. well is
    // tested first, so the machine is looked up only after a successful return to it.
    do {
        well = well && drive::startSpin(driver) && drive::returnToMachine(driver);
    } while (well && !engine::world().findComponent<CorvaneSlots>()->bigWin->isActive());
    driver.wait(3);
    well = well && visit("PayTable", "red");
    driver.back();
    driver.wait(1);
    engine::loadScene("Lobby");
    driver.wait(2);
    return well;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    // The driver is given the address of the speakers, so they are declared first and destroyed
    // after it. The renderer, declared after the window, is destroyed before it.
    desktop::Speakers speakers;
    drive::Driver driver{{.dataDir = argv[1], .seed = 1}, engine::systemTime(), &speakers};
    desktop::Window window{desktop::Window::Kind::Desktop, app::kTitle, engine::kDesignSize};
    speakers.open();
    desktop::GlRenderer renderer{driver.engine()};

    std::map<std::string, Cost> costs;
    double frameBegan = cpuMilliseconds();
    driver.afterFrame = [&] {
        renderer.drawFrame();
        window.present();
        // Measured from the end of the previous callback, so it holds the game's own step as well
        // as drawing and presenting. Taking the clock again at the end keeps the bookkeeping below
        // out of the next frame's cost.
        const double spent = cpuMilliseconds() - frameBegan;
        Cost& cost = costs[kindOfScreen(driver)];
        cost = {cost.milliseconds + spent, cost.frames + 1, std::max(cost.drawCalls, renderer.drawCalls())};
        frameBegan = cpuMilliseconds();
    };
    if (!visitEverything(driver) || driver.errors() > 0) {
        engine::logError("The tour got stuck in " + driver.scene());
        return 1;
    }

    // A kind with 12 ms over 4 frames prints 3.00. The map is sorted, so the kinds come out in
    // alphabetical order.
    for (const auto& [kind, cost] : costs) {
        std::printf("frame %s %.2f %zu\n", kind.c_str(), cost.milliseconds / cost.frames, cost.drawCalls);
    }
    std::printf("memory %.1f\n", peakMebibytes());
}
