/*
 * Simulates and draws sprite particles. Each onAnimate advances the particles already out, drops
 * the expired ones and then lets emit add new ones from the recipe. What varies between particles
 * is picked once, in emit, so draw works out frame, fade and turn from the age alone and changes
 * no state.
 */
#include "platform/engine/particles.h"

#include "platform/engine/engine.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace engine {
namespace {

float pick(const ParticleRecipe::Range<float>& range)
{
    return Engine::current().effectsRandom().between(range.low, range.high);
}

// Picks each axis on its own, so results fill the whole rectangle between low and high, not just
// its diagonal.
Vec2 pick(const ParticleRecipe::Range<Vec2>& range)
{
    using Axis = ParticleRecipe::Range<float>;
    return {pick(Axis{range.low.x, range.high.x}), pick(Axis{range.low.y, range.high.y})};
}

// Stops at the first system on a branch, because isAlive searches that system's own descendants
// through this function again.
bool hasLivingSystem(const Object* object)
{
    const auto* system = object->get<ParticleSystem>();
    return system != nullptr ? system->isAlive() : std::ranges::any_of(object->children(), hasLivingSystem);
}

}  // namespace

bool ParticleSystem::isAlive() const
{
    // An owed_ of 1 or more keeps a system alive before its burst is out: with perSecond 0 and
    // burst 5 it starts at 5.
    return !particles_.empty() || (emitting && (recipe_.perSecond > 0 || owed_ >= 1)) ||
           std::ranges::any_of(object().children(), hasLivingSystem);
}

void ParticleSystem::emit()
{
    particles_.push_back({
        .position = pick(recipe_.position),
        .velocity = pick(recipe_.velocity),
        .lifetime = pick(recipe_.seconds),
        .scale = pick(recipe_.scale),
        .spin = pick(recipe_.spin),
        .firstFrame = pick(ParticleRecipe::Range<float>{0, static_cast<float>(recipe_.frames.size())}),
        .age = 0,
    });
}

void ParticleSystem::onAnimate()
{
    const float step = frameTime();
    for (Particle& particle : particles_) {
        particle.age += step;
        // Velocity changes before position: from rest, with acceleration 10 and a step of 0.1, the
        // first move is already 0.1.
        particle.velocity += recipe_.acceleration * step;
        particle.position += particle.velocity * step;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (emitting) {
        // The fraction carries over between frames: 12 a second at 0.05 s owes 0.6, then 1.2,
        // which emits one and keeps 0.2. A burst is simply the starting debt.
        owed_ += recipe_.perSecond * step;
        while (owed_ >= 1) {
            emit();
            --owed_;
        }
    }
}

void ParticleSystem::draw(const DrawContext& context) const
{
    // A length of 0 means no fade. With fadeOut 0.2, a particle at 0.9 of its life gets 0.1 / 0.2,
    // half its opacity.
    const auto ramp = [](float share, float length) { return length > 0 ? clamp01(share / length) : 1; };
    const Mat4 toScreen = context.localToScreen();
    for (const Particle& particle : particles_) {
        const auto frame = static_cast<std::size_t>(particle.firstFrame + particle.age * recipe_.framesPerSecond);
        // The remainder loops the animation, and also wraps a firstFrame that was picked at the
        // very top of its range back to 0.
        const Sprite& sprite = recipe_.frames.at(frame % recipe_.frames.size());
        const float lived = particle.age / particle.lifetime;
        const float opacity = context.opacity * ramp(lived, recipe_.fadeIn) * ramp(1 - lived, recipe_.fadeOut);
        const Mat4 pose =
            translation({particle.position, 0}) * glm::mat4_cast(eulerAngles(0, 0, particle.spin * particle.age));
        context.list.addImage(toScreen * pose * pixelsToUnits(sprite, context.yDown),
                              Rect::around({0, 0}, sprite.image.size() * particle.scale), sprite.image,
                              recipe_.color.faded(opacity));
    }
}

}  // namespace engine
