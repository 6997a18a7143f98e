/*
 * Simulates the dice with the Bullet physics library. The tray is six fixed slabs, and each die is
 * a box that add() starts with a random turn and spin. advance() steps the world, counts how long
 * all dice have been still, and throws up again those that came to rest tilted or on top of
 * another. isAtRest() therefore turns true after a throw only when each die lies flat on the
 * floor, and topFace() can then tell its pips from its rotation.
 */
#include "platform/dice/simulation.h"

#include "platform/engine/random.h"
#include "platform/engine/runtime.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dice {

using namespace engine;

namespace {

struct Stuff {
    float mass = 0;  // 0 for what never moves
    // Of two things that touch, these are multiplied.
    float friction = 0;
    float restitution = 0;
};

// Against the floor this makes a friction of 0.2 * 3 = 0.6 and a bounce of 0.35. Two dice that
// touch get 0.04 and about 0.12.
constexpr Stuff kDie{.mass = 1, .friction = 0.2F, .restitution = 0.35F};
constexpr Stuff kFloor{.friction = 3, .restitution = 1};
/// Slippery, so that a die which leans on a wall slides flat.
constexpr Stuff kWall{.friction = 0, .restitution = 1};
// To get past a slab between two steps a die would have to cover about 10 units in 1/240 of a
// second, or 2400 a second.
constexpr float kWallThickness = 10;
constexpr float kLinearDamping = 0.05F;
constexpr float kAngularDamping = 0.5F;

constexpr int kStepsPerSecond = 240;
constexpr float kPushSeconds = 0.2F;
constexpr float kFastestSpin = 20;  // radians a second about each axis

constexpr float kRestSeconds = 0.2F;
constexpr float kRestSpeed = 0.05F;
constexpr float kRestSpin = 0.1F;
// The cosine of the tilt, so a die may lean by about 2.5 degrees.
constexpr float kFlatLevelness = 0.999F;
constexpr float kNudgeSpeed = 10;

btVector3 toBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

btVector3 randomVector(float reach)
{
    return toBullet({rng().between(-reach, reach), rng().between(-reach, reach), rng().between(-reach, reach)});
}

/// Uniform over all rotations, which is what makes the dice fair: from a fixed start some faces come up more often.
btQuaternion randomRotation()
{
    const float share = rng().unit();
    const float first = rng().between(0, 2 * std::numbers::pi_v<float>);
    const float second = rng().between(0, 2 * std::numbers::pi_v<float>);
    // The squares of `a` and `b` add up to 1, so the quaternion has length 1 for any share: 0.25
    // gives 0.75 and 0.25.
    const float a = std::sqrt(1 - share);
    const float b = std::sqrt(share);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

/// A rigid box that is in `world` for as long as it lives.
class Box {
public:
    // The body keeps pointers to the shape and the motion state, so both are declared, and thus
    // built, before it and destroyed after it.
    Box(btDynamicsWorld& world, Vec3 size, const btTransform& place, const Stuff& stuff)
        : world_(world), shape_(toBullet(size / 2.0F)), motion_(place), body_(describe(stuff))
    {
        world_.addRigidBody(&body_);
    }
    // The world holds the body's address, so a box may not be copied or moved. This is also why
    // boxes live in a deque, which leaves its elements in place as it grows at the end.
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;
    ~Box() { world_.removeRigidBody(&body_); }

    btRigidBody& body() { return body_; }

    /// Between two steps of the simulation, so that it moves smoothly at any frame rate.
    Pose pose() const
    {
        const btVector3& at = motion_.m_graphicsWorldTrans.getOrigin();
        const btQuaternion turn = motion_.m_graphicsWorldTrans.getRotation();
        // Bullet puts w last in a quaternion, glm's constructor takes it first.
        return {{at.x(), at.y(), at.z()}, {turn.w(), turn.x(), turn.y(), turn.z()}};
    }

    bool isStill() const
    {
        return body_.getLinearVelocity().length() < kRestSpeed && body_.getAngularVelocity().length() < kRestSpin;
    }

    bool liesFlatOnTheFloor() const
    {
        // A whole edge, against the height of the die's middle. With an edge of 1 the middle is at
        // 0.5 on the floor and at 1.5 on top of another die, so 1 separates the two.
        const float height = 2 * shape_.getHalfExtentsWithMargin().y();
        return topFace(pose().rotation).levelness > kFlatLevelness && pose().position.y < height;
    }

private:
    btRigidBody::btRigidBodyConstructionInfo describe(const Stuff& stuff)
    {
        btRigidBody::btRigidBodyConstructionInfo info{stuff.mass, &motion_, &shape_};
        // A mass of 0 gives no inertia, and Bullet treats the body as fixed.
        shape_.calculateLocalInertia(stuff.mass, info.m_localInertia);
        info.m_friction = stuff.friction;
        info.m_restitution = stuff.restitution;
        info.m_linearDamping = kLinearDamping;
        info.m_angularDamping = kAngularDamping;
        return info;
    }

    btDynamicsWorld& world_;
    btBoxShape shape_;
    btDefaultMotionState motion_;
    btRigidBody body_;
};

/// Bullet's own pools are megabytes, for thousands of bodies.
btDefaultCollisionConstructionInfo smallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 32;
    return info;
}

}  // namespace

TopFace topFace(Quat rotation)
{
    // Turns the world's up into the die's own space, where the normals are given. The normal
    // closest to it is the top face, and their dot product is 1 when the die is exactly level. An
    // unturned die has up at (0, 1, 0), the first normal, and so shows 1.
    const Vec3 up = glm::conjugate(rotation) * Vec3{0, 1, 0};
    const auto levelness = [up](Vec3 normal) { return glm::dot(normal, up); };
    const auto* top = std::ranges::max_element(kFaceNormals, {}, levelness);
    return {static_cast<int>(top - kFaceNormals.begin()) + 1, levelness(*top)};
}

// The order of the members matters: the world uses those above it, and the boxes below it remove
// themselves from the world when they are destroyed, so they have to go first.
struct Simulation::Bodies {
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::deque<Box> sides;
    std::deque<Box> dice;
    float dieSize = 0;
    float stillSeconds = 0;
};

Simulation::Simulation(const Tray& tray) : bodies_(std::make_unique<Bodies>())
{
    bodies_->dieSize = tray.dieSize;
    // A slab lies against each side of the tray. They overlap at the edges, so that no gap lets a die out.
    const Vec3 middle{0, tray.size.y / 2, 0};
    for (const Vec3 outwards : kFaceNormals) {
        // The slab is 10 thick along `outwards` and reaches 10 past the tray on both sides along
        // the other axes. For a tray of 10 by 8 by 10 the floor is 30 by 10 by 30, with its centre
        // at 4 - (8 + 10) / 2 = -5, so its top lies at height 0.
        const Vec3 size = glm::mix(tray.size + 2 * kWallThickness, Vec3{kWallThickness}, glm::abs(outwards));
        const Vec3 centre = middle + outwards * (tray.size + kWallThickness) / 2.0F;
        bodies_->sides.emplace_back(bodies_->world, size, btTransform{btQuaternion::getIdentity(), toBullet(centre)},
                                    outwards.y < 0 ? kFloor : kWall);
    }
}

Simulation::~Simulation() = default;

void Simulation::add(Vec3 position, Vec3 force)
{
    const btTransform place{randomRotation(), toBullet(position)};
    btRigidBody& die = bodies_->dice.emplace_back(bodies_->world, Vec3{bodies_->dieSize}, place, kDie).body();
    // Bullet would otherwise put a slow die to sleep, and the velocities that advance() sets on it
    // might then have no effect.
    die.setActivationState(DISABLE_DEACTIVATION);
    // The push is given at once, as the impulse the force would have had in 0.2 seconds. With a
    // mass of 1, a force of 10 adds a speed of 2.
    die.applyCentralImpulse(toBullet(force * kPushSeconds));
    die.setAngularVelocity(randomVector(kFastestSpin));
    // A new die is moving, so the wait for rest starts over for all.
    bodies_->stillSeconds = 0;
}

void Simulation::clear()
{
    // With no dice isAtRest() is true whatever the still time, and add() resets that.
    bodies_->dice.clear();
}

void Simulation::advance(float seconds, Vec3 gravity)
{
    bodies_->world.setGravity(toBullet(gravity));
    // Steps have a fixed length, so a frame of 1/60 second takes 4. Bullet carries a remainder
    // over to the next call. At most 240 steps are made, so of a frame longer than a second the
    // rest is lost.
    bodies_->world.stepSimulation(seconds, kStepsPerSecond, 1.0F / kStepsPerSecond);

    // One moving die sets the count back to 0, so a die that hangs still for a moment at the top
    // of its bounce does not count as resting.
    bodies_->stillSeconds = std::ranges::all_of(bodies_->dice, &Box::isStill) ? bodies_->stillSeconds + seconds : 0;
    if (!isAtRest()) {
        return;
    }
    for (Box& die : bodies_->dice) {
        if (!die.liesFlatOnTheFloor()) {
            // Upwards at 5 to 15 and sideways at up to 5 on each axis, enough to tumble anew. The
            // dice that already lie flat are not thrown, though they may be hit.
            die.body().setLinearVelocity(btVector3{0, kNudgeSpeed, 0} + randomVector(kNudgeSpeed / 2));
            die.body().setAngularVelocity(randomVector(kFastestSpin / 2));
            // Makes isAtRest() false again before this call returns, so the caller does not see
            // the short rest.
            bodies_->stillSeconds = 0;
        }
    }
}

Pose Simulation::pose(std::size_t die) const
{
    // Dice count from 0 in the order they were added since the last clear(). An index beyond them
    // throws.
    return bodies_->dice.at(die).pose();
}

bool Simulation::isAtRest() const
{
    return bodies_->dice.empty() || bodies_->stillSeconds >= kRestSeconds;
}

}  // namespace dice
