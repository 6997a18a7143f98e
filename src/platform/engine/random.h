#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// Uniform random numbers. The same seed gives the same numbers.
class Random {
public:
    explicit Random(std::uint64_t seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;
    ~Random();

    /// From `low` up to but not including `high`; `low` if that leaves nothing.
    int integer(int low, int high);
    /// From `low` to `high`, both included.
    float between(float low, float high);
    /// From 0 to 1, both included.
    float unit();

private:
    struct Generator;  // keeps <random> out of every file of the game
    std::unique_ptr<Generator> generator_;
};

}  // namespace engine
