#pragma once

#include "platform/engine/object.h"

#include <functional>

namespace engine {

/// A recipe for an object and its children.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
};

/// Every object there is: the loaded scene's, and those kept across scenes.
class World {
public:
    /// In units per second squared. A scene load does not reset it.
    Vec3 gravity{0, -9.81F, 0};

    /// A new root object.
    Object& create(std::string name, Vec3 at = Vec3{0});

    /// Builds a root object named "<template>(Clone)" and runs its creation steps. Without a rotation it
    /// keeps the one that the template gives it.
    Object& instantiate(const Template& recipe, Vec3 position = Vec3{0}, std::optional<Quat> rotation = {});

    // Lookups see live objects only, and give the oldest match or null.
    Object* find(std::string_view name) const;
    Object* findByTag(std::string_view tag) const;

    template <class T>
    T* findComponent() const
    {
        const std::vector<T*> all = findComponents<T>();
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    std::vector<T*> findComponents() const
    {
        std::vector<T*> found;
        for (Component* component : components_) {
            if (T* match = component->objectIsLive_ ? dynamic_cast<T*>(component) : nullptr) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The live objects that have no parent, oldest first.
    std::vector<Object*> roots() const;

    /// Runs `build`, and only then the creation steps of what it made.
    void assemble(const std::function<void()>& build);

private:
    friend class Engine;
    friend class Object;

    /// Calls `step` on each component that has had its first-frame step and is running.
    template <class Step>
    void forEachRunning(Step step)
    {
        for (std::size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert): steps add more
            if (Component& component = *components_[i]; component.started_ && component.isRunning()) {
                step(component);
            }
        }
    }

    void enrol(Component& component);
    void runFirstFrames();
    void destroyScene();
    void destroyDoomed();
    /// Frees what has been destroyed. Nothing may be running at the time.
    void sweep();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Object>> doomed_;
    int openAssemblies_ = 0;
    bool hasRemains_ = false;
};

}  // namespace engine
