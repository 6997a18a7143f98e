/*
 * Builds every kind of draw on integer, so one seeded 64-bit Mersenne Twister supplies them all
 * and the order of calls decides who gets which number.
 */
#include "platform/engine/random.h"

#include <cmath>
#include <random>

namespace engine {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::integer(int low, int high)
{
    return high > low ? std::uniform_int_distribution{low, high - 1}(*generator_) : low;
}

float Random::between(float low, float high)
{
    return std::lerp(low, high, unit());
}

float Random::unit()
{
    constexpr int kSteps = 1 << 24;  // as many as a float can tell apart
    // integer leaves out its upper bound, so the extra step lets the result reach exactly 1.
    return static_cast<float>(integer(0, kSteps + 1)) / kSteps;
}

}  // namespace engine
