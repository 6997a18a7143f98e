/*
 * Reads the system's wall clock in 100 ns ticks and moves the simulated one by rounded seconds.
 */
#include "platform/engine/host.h"

namespace engine {

Instant systemTime()
{
    return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
}

void SimulatedHost::moveClock(double seconds)
{
    clock += std::chrono::round<Ticks>(std::chrono::duration<double>{seconds});
}

}  // namespace engine
