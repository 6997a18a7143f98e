// The game without drawing. The data folder is the working directory.
#include "drive/player.h"
#include "slots/corvane_slots.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

// The order of the members matters: the log is silenced before the driver is built, and stays so
// until after it is destroyed.
struct Playing {
    engine::LogRedirect quiet{[](engine::Severity /*severity*/, std::string_view /*line*/) {}};
    drive::Driver driver{{.dataDir = ".", .seed = 1}, engine::systemTime()};
};

// uordblks leaves out the blocks that malloc maps separately, so hblkhd is added to count large
// allocations too.
double heapKibibytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// From just after each press to the credit: the strip draw, the reels and the store's writes.
void spinning(benchmark::State& state)
{
    Playing game;
    double gameSeconds = 0;
    for ([[maybe_unused]] auto spin : state) {
        // The press, and whatever startSpin must do to get there, stays off the clock. Timing
        // resumes with the reels already under way.
        state.PauseTiming();
        if (!drive::startSpin(game.driver)) {
            state.SkipWithError("no spin could be started");
            break;
        }
        const CorvaneSlots& machine = *engine::world().findComponent<CorvaneSlots>();
        const double began = engine::timeSinceStart();
        state.ResumeTiming();
        while (machine.spinning) {
            game.driver.frame();
        }
        gameSeconds += engine::timeSinceStart() - began;
    }
    // A rate is divided by the measured time, which is real time here: 3000 game seconds played in
    // 60 real ones show as 50.
    state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
}
BENCHMARK(spinning)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

void heapGrowth(benchmark::State& state)
{
    // Memory that is taken once and then kept is mostly claimed in these spins, so that it does
    // not pass for growth.
    constexpr int kWarmUpSpins = 500;
    Playing game;
    bool well = true;
    for (int spin = 0; spin < kWarmUpSpins; ++spin) {
        well = well && drive::startSpin(game.driver);
    }
    const double before = heapKibibytes();
    for ([[maybe_unused]] auto spin : state) {
        // After one failure the short circuit starts no more spins, and the error is reported at
        // the end.
        well = well && drive::startSpin(game.driver);
    }
    state.counters["growth_KiB"] = heapKibibytes() - before;
    if (!well) {
        state.SkipWithError("no spin could be started");
    }
}
BENCHMARK(heapGrowth)->Iterations(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
