/*
 * Rolls dice on a tray. A roll only queues dice; the frame step releases them one at a time,
 * advances the rigid bodies and copies their poses to the visible objects. The simulation and
 * dice_ must gain and lose dice together, because a die's index in one is its index in the other.
 * Values are read from the objects' rotations, so they can still change while a roll is running.
 */
#include "platform/dice.h"
#include "platform/dice/simulation.h"
#include "platform/engine.h"

namespace dice {

using namespace engine;

namespace {

constexpr float kSecondsBetweenDice = 0.25F;

/// How many dice a notation asks for; 0 for one that is not understood.
int countOf(std::string_view notation)
{
    // "3d6" splits into "3" and "6" and gives 3; "3d8" and "3d6d6" give 0, which roll() refuses.
    const std::vector<std::string> parts = split(notation, 'd');
    return parts.size() == 2 && parts[1] == "6" ? parseInteger(parts[0]).value_or(0) : 0;
}

}  // namespace

Table::Table(const Tray& tray) : simulation_(std::make_unique<Simulation>(tray)) {}

Table::~Table() = default;

void Table::clear()
{
    for (const Die& die : dice_) {
        die.object->destroy();
    }
    dice_.clear();
    waiting_.clear();
    simulation_->clear();
    // Lets the first die of the next roll go on its first frame.
    untilRelease_ = 0;
    rolling_ = false;
}

void Table::roll(std::string_view notation, const std::string& kind, Vec3 from, Vec3 force)
{
    const int count = countOf(notation);
    if (count <= 0 || !kinds.contains(kind)) {
        logError("Cannot roll \"" + std::string{notation} + "\" of the kind \"" + kind + "\".");
        return;
    }
    waiting_.insert(waiting_.end(), count, {kind, from, force});
    rolling_ = true;
}

int Table::value(std::string_view kind) const
{
    int pips = 0;
    for (const Die& die : dice_) {
        if (kind.empty() || die.kind == kind) {
            // Dice still waiting have no object yet and add nothing.
            pips += topFace(die.object->rotation()).pips;
        }
    }
    return pips * valueMultiplier;
}

void Table::onFrame()
{
    if (!rolling_) {
        return;
    }
    untilRelease_ -= frameTime();
    if (!waiting_.empty() && untilRelease_ <= 0) {
        release(waiting_.front());
        waiting_.pop_front();
        untilRelease_ = kSecondsBetweenDice;
    }

    // A die released in this frame already takes part in this step.
    simulation_->advance(frameTime(), world().gravity);
    for (std::size_t i = 0; i < dice_.size(); ++i) {
        const Pose pose = simulation_->pose(i);
        dice_[i].object->setPosition(pose.position);
        dice_[i].object->setRotation(pose.rotation);
    }
    // Once this turns false the frame step returns early, and the dice keep their last poses until
    // the next roll.
    rolling_ = !waiting_.empty() || !simulation_->isAtRest();
}

void Table::release(const Waiting& die)
{
    simulation_->add(die.from, die.force);
    dice_.push_back({die.kind, world().instantiate(kinds.at(die.kind), die.from)});
}

Table& table()
{
    return *Ref<Table>{world().findComponent<Table>()};
}

}  // namespace dice
