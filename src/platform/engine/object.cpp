/*
 * Keeps a tree of objects that store only their local pose; world poses are worked out on demand
 * by walking up the parents, so moving a parent needs no update below it. Liveness is cached
 * instead: changes to the tree or the active flag go through refreshLiveness(), which passes them
 * down to components and children. Destruction retires a whole subtree, which makes its handles
 * test false, and leaves a mark for the world that there are remains.
 */
#include "platform/engine/object.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace engine {

Object::Object(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}

Vec3 Object::position() const
{
    Vec3 point = localPosition;
    for (const Object* above = parent_; above != nullptr; above = above->parent_) {
        // Applies scale, then rotation, then offset, one level at a time; localMatrix() combines
        // them in the same order.
        point = above->localPosition + above->localRotation * (above->localScale * point);
    }
    return point;
}

void Object::setPosition(Vec3 position)
{
    localPosition = parent_ != nullptr ? parent_->toLocal(position) : position;
}

Quat Object::rotation() const
{
    return parent_ != nullptr ? parent_->rotation() * localRotation : localRotation;
}

void Object::setRotation(Quat rotation)
{
    // For a rotation of length 1 the conjugate is the inverse, so this takes the parent's turn
    // back out.
    localRotation = parent_ != nullptr ? glm::conjugate(parent_->rotation()) * rotation : rotation;
}

Vec3 Object::scale() const
{
    return parent_ != nullptr ? parent_->scale() * localScale : localScale;
}

Mat4 Object::localMatrix() const
{
    return glm::scale(translation(localPosition) * glm::mat4_cast(localRotation), localScale);
}

Mat4 Object::matrix() const
{
    return parent_ != nullptr ? parent_->matrix() * localMatrix() : localMatrix();
}

Vec3 Object::toLocal(Vec3 point) const
{
    const Vec3 inParent = parent_ != nullptr ? parent_->toLocal(point) : point;
    // Undoes each level from the root down: offset, then rotation, then scale. No component of a
    // scale may be 0.
    return glm::conjugate(localRotation) * (inParent - localPosition) / localScale;
}

int Object::effectiveLayer() const
{
    // The nearest layer set on the way up wins, and 0 stands in when there is none.
    return layer ? *layer : parent_ != nullptr ? parent_->effectiveLayer() : 0;
}

Object* Object::child(std::string_view childName) const
{
    const auto found = std::ranges::find(children_, childName, &Object::name);
    return found != children_.end() ? *found : nullptr;
}

Object& Object::addChild(std::string childName, Vec3 at)
{
    Object& added = world_.create(std::move(childName), at);
    // Linking leaves the local pose as it is, so the pose from create() now counts from this
    // object.
    added.link(*this);
    return added;
}

void Object::setParent(Object& parent)
{
    // Read before unlinking, as all three depend on the old parent. An object at x = 5 that moves
    // under an unturned, unscaled parent at x = 3 ends with a local x of 2. The new parent must
    // not be this object or one below it, or walks up the tree would never end.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = scale();
    unlink();
    link(parent);
    setPosition(worldPosition);
    setRotation(worldRotation);
    localScale = worldScale / parent.scale();
}

void Object::link(Object& parent)
{
    parent_ = &parent;
    parent.children_.push_back(this);
    // Nothing may live below a destroyed object, so what is linked there is retired at once.
    if (!parent.exists()) {
        retireTree();
    }
    refreshLiveness();
}

void Object::unlink()
{
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

void Object::setActive(bool active)
{
    active_ = active;
    refreshLiveness();
}

void Object::refreshLiveness()
{
    const bool live = exists() && active_ && (parent_ == nullptr || parent_->live_);
    // Children have followed this value already, so an unchanged one ends the walk here.
    if (live == live_) {
        return;
    }
    live_ = live;
    for (const auto& component : components_) {
        component->objectIsLive_ = live;
        // A component that has not been created yet gets the flag but no call.
        if (live && component->created_) {
            component->onActivate();
        }
    }
    for (Object* below : children_) {
        below->refreshLiveness();
    }
}

Component& Object::attach(std::unique_ptr<Component> component)
{
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    added.objectIsLive_ = live_;
    // Comes last, so the world receives a component that already knows its object and liveness.
    world_.enrol(added);
    return added;
}

bool Object::deliver(std::string_view message, Arguments arguments)
{
    bool received = false;
    // An index survives growth of the list, which would invalidate an iterator. The loop also
    // stops once a receiver has destroyed this object.
    for (std::size_t i = 0; i < components_.size() && exists(); ++i) {  // a receiver may add components
        received |= components_[i]->call(message, arguments);
    }
    return received;
}

void Object::reportNoReceiver(std::string_view message) const
{
    logError("The message \"" + std::string{message} + "\" has no receiver on \"" + name + "\".");
}

void Object::broadcast(std::string_view message)
{
    deliver(message, {});
    for (Object* below : std::vector{children_}) {  // a copy, as receivers may change the tree
        below->broadcast(message);
    }
}

void Object::destroy()
{
    // Only queues the object, which goes on existing until it is retired.
    world_.doomed_.emplace_back(this);
}

void Object::destroyNow()
{
    // Takes the top out of its parent's list, so the parent no longer reaches the retired tree.
    unlink();
    retireTree();
}

void Object::retireTree()
{
    // Links inside the tree stay in place, so the list does not change under the loop.
    for (Object* below : children_) {
        below->retireTree();
    }
    for (const auto& component : components_) {
        component->objectIsLive_ = false;
        component->retire();
    }
    live_ = false;
    retire();
    world_.hasRemains_ = true;
}

}  // namespace engine
