// Effects that destroy their own object when its time has come.
#pragma once

#include "platform/engine.h"

/// Gone when a character walks into its collider.
class Pickup : public engine::Component {
protected:
    void onFirstFrame() override;
    void onTriggerEnter(engine::Object& other) override;
};

/// Gone a while after its first frame.
class DelayDestroy : public engine::Component {
public:
    /// In seconds.
    float delay = 0;

protected:
    void onFirstFrame() override;

private:
    engine::Routine expire();
};

/// Gone with the last particle of its system and of those below it.
class DestroyParticle : public engine::Component {
protected:
    void onFrame() override;
};
