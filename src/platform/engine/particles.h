#pragma once

#include "platform/engine/sprite.h"

namespace engine {

/// What a particle system gives off, in its object's space and units. Each particle draws its own values
/// from the ranges.
struct ParticleRecipe {
    template <class T>
    struct Range {
        T low{};
        T high{};
    };

    /// Each particle cycles through these, from one chosen at random.
    std::vector<Sprite> frames;
    float framesPerSecond = 12;
    float perSecond = 0;
    /// Given off all at once in the first frame.
    int burst = 0;
    Range<Vec2> position{};
    Range<Vec2> velocity{};
    Vec2 acceleration{0};
    Range<float> seconds{1, 1};
    Range<float> scale{1, 1};
    Range<float> spin{};  // degrees a second
    Color color = kWhite;
    /// The shares of its life in which a particle fades in and out.
    float fadeIn = 0;
    float fadeOut = 0.2F;
};

class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleRecipe recipe) : recipe_(std::move(recipe)) {}

    /// Particles that are already out live on when it is switched off.
    bool emitting = true;

    /// True while this system or one on a descendant has particles or will give off more.
    bool isAlive() const;

    void draw(const DrawContext& context) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float lifetime;
        float scale;
        float spin;
        float firstFrame;
        float age;
    };

    void onAnimate() override;
    void emit();

    ParticleRecipe recipe_;
    std::vector<Particle> particles_;
    float owed_ = static_cast<float>(recipe_.burst);
};

}  // namespace engine
