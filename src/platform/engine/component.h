#pragma once

#include "platform/engine/handle.h"
#include "platform/engine/messages.h"
#include "platform/engine/routine.h"

#include <string>
#include <string_view>

namespace engine {

class Gui;
class Object;

/// One behaviour or ability of an object. Its object owns it: make one with Object::add, and keep a Ref.
///
/// The engine calls the steps. All but the creation, pause and quit steps need the component to be
/// running: enabled, on an object that is active along with all its ancestors.
class Component : public Referable {
public:
    virtual ~Component() = default;

    bool enabled = true;

    Object& object() const { return *object_; }
    bool isRunning() const { return enabled && objectIsLive_; }

    /// Runs `routine` at once up to its first wait. It goes on while this component is disabled or its
    /// object inactive, and ends when the component is destroyed.
    void startRoutine(Routine routine);

    /// Calls the operation of that name in messages(), or starts it if it is a routine. False if there is none.
    bool call(std::string_view name, Arguments arguments = {});
    /// The same in a later frame, unless a scene load has been requested by then.
    void callLater(std::string name, float delay);

protected:
    Component() = default;

    /// Once the scene or template that holds this is whole; inside Object::add at any other time.
    virtual void onCreate() {}
    /// Once, before the first frame step.
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    /// After the frame steps and the routines; the step of animations, tweens and particles.
    virtual void onAnimate() {}
    virtual void onLateFrame() {}
    virtual void onGui(Gui& /*gui*/) {}

    /// A press on the object's collider, and the end of that press wherever the pointer is by then.
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    /// The collider of `other` has begun to overlap this object's trigger.
    virtual void onTriggerEnter(Object& /*other*/) {}

    /// The object has become active, by its own switch or an ancestor's.
    virtual void onActivate() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    virtual const MessageTable& messages() const;

private:
    friend class Engine;
    friend class Object;
    friend class Physics;
    friend class World;

    Routine delayedCall(std::string name, float delay);

    Object* object_ = nullptr;
    bool objectIsLive_ = false;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace engine
