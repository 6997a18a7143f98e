#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// A node of the scene: a name, a pose, children and components. The world owns it; keep a Ref.
class Object final : public Referable {
public:
    Object(World& world, std::string objectName);

    std::string name;
    std::string tag;

    // The pose relative to the parent.
    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};

    /// Fades all that this object and its descendants draw. At 0 they take no UI presses either.
    float opacity = 1;
    /// Which cameras see this object and its descendants; the parent's if not set, and 0 at the root.
    std::optional<int> layer;
    /// Draws this just before its parent and not after it; a camera takes it to be as far away as the parent.
    bool behindParent = false;

    // The pose in the world.
    Vec3 position() const;
    void setPosition(Vec3 position);
    Quat rotation() const;
    void setRotation(Quat rotation);
    Vec3 scale() const;
    Mat4 localMatrix() const;
    Mat4 matrix() const;
    /// A point of the world in this object's own space.
    Vec3 toLocal(Vec3 point) const;
    int effectiveLayer() const;

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// The first direct child of that name, active or not.
    Object* child(std::string_view childName) const;
    /// A new last child, at `at` in this object's space.
    Object& addChild(std::string childName, Vec3 at = Vec3{0});
    /// Makes this the last child of `parent`, and keeps its pose in the world.
    void setParent(Object& parent);

    /// This object's own switch.
    bool isActive() const { return active_; }
    /// Active, and so are all its ancestors.
    bool isLive() const { return live_; }
    void setActive(bool active);

    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args)
    {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that type, or null.
    template <class T>
    T* get() const
    {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The same for a component that the scene is known to provide; throws if it does not.
    template <class T>
    T& require() const
    {
        T* found = get<T>();
        if (found == nullptr) {
            throw std::logic_error("the object \"" + name + "\" lacks a component");
        }
        return *found;
    }

    /// Searches this object and then its descendants, active or not, depth first.
    template <class T>
    T* getInChildren() const
    {
        T* found = get<T>();
        for (auto next = children_.begin(); found == nullptr && next != children_.end(); ++next) {
            found = (*next)->getInChildren<T>();
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls an operation by name on every component that has it, and writes an error line if none does.
    template <class... Args>
    void send(std::string_view message, Args... args)
    {
        if (!trySend(message, args...)) {
            reportNoReceiver(message);
        }
    }

    /// The same, but only says whether anything received it.
    template <class... Args>
    bool trySend(std::string_view message, Args... args)
    {
        const std::array<std::any, sizeof...(Args)> arguments{std::any{std::move(args)}...};
        return deliver(message, arguments);
    }

    /// Sends to this object and all its descendants, active or not.
    void broadcast(std::string_view message);

    /// Spares this root object and its descendants when a scene is loaded.
    void keepAcrossScenes() { persistent_ = true; }

    /// Destroys this object, its components and its descendants at the end of the frame.
    void destroy();
    /// The same within the call: from here on no lookup, step or handle reaches them.
    void destroyNow();

private:
    friend class World;

    Component& attach(std::unique_ptr<Component> component);
    bool deliver(std::string_view message, Arguments arguments);
    void reportNoReceiver(std::string_view message) const;
    void link(Object& parent);
    void unlink();
    void refreshLiveness();
    void retireTree();

    World& world_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool live_ = true;
    bool persistent_ = false;
};

}  // namespace engine
