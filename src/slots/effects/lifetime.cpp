/*
 * Three independent components that remove their own object: on contact, after a delay, or once
 * its particles are gone.
 */
#include "slots/effects/lifetime.h"

using namespace engine;

void Pickup::onFirstFrame()
{
    // onTriggerEnter depends on the collider being a trigger.
    object().require<Collider>().isTrigger = true;
}

void Pickup::onTriggerEnter(Object& other)
{
    if (other.get<CharacterController>() != nullptr) {
        object().destroy();
    }
}

void DelayDestroy::onFirstFrame()
{
    startRoutine(expire());
}

Routine DelayDestroy::expire()
{
    co_await seconds(delay);
    object().destroy();
}

void DestroyParticle::onFrame()
{
    if (!object().require<ParticleSystem>().isAlive()) {
        object().destroy();
    }
}
