#pragma once

#include "platform/dice.h"

namespace dice {

struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
};

struct TopFace {
    int pips = 0;
    /// The cosine of its tilt: 1 when the die lies flat.
    float levelness = 0;
};

TopFace topFace(engine::Quat rotation);

/// The rigid bodies of a tray and its dice.
class Simulation {
public:
    explicit Simulation(const Tray& tray);
    ~Simulation();

    /// Throws in a die, turned and spinning by chance.
    void add(engine::Vec3 position, engine::Vec3 force);
    void clear();
    /// Also nudges a die that has stopped leaning on something or lying on another.
    void advance(float seconds, engine::Vec3 gravity);

    /// Dice count in the order in which they were added.
    Pose pose(std::size_t die) const;
    bool isAtRest() const;

private:
    struct Bodies;
    std::unique_ptr<Bodies> bodies_;
};

}  // namespace dice
