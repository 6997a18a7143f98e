/*
 * Owns the objects and takes their components through creation, first frame and removal. `enrol`
 * registers a component by way of `assemble`, which holds back creation steps until the outermost
 * build is done; `runFirstFrames` later starts those that are running. Destroyed objects stay in
 * the lists until `sweep` frees them, so it has to run when nothing is walking those lists.
 */
#include "platform/engine/world.h"

#include <algorithm>

namespace engine {
namespace {

// `field` picks the name or the tag, so both lookups share one search.
Object* findLive(const std::vector<std::unique_ptr<Object>>& objects, std::string Object::*field, std::string_view text)
{
    const auto found =
        std::ranges::find_if(objects, [&](const auto& object) { return object->isLive() && (*object).*field == text; });
    return found != objects.end() ? found->get() : nullptr;
}

}  // namespace

Object& World::create(std::string name, Vec3 at)
{
    Object& object = *objects_.emplace_back(std::make_unique<Object>(*this, std::move(name)));
    object.localPosition = at;
    return object;
}

Object& World::instantiate(const Template& recipe, Vec3 position, std::optional<Quat> rotation)
{
    Object& object = create(recipe.name + "(Clone)");
    assemble([&] {
        recipe.build(object);
        // Set after the recipe, and so in place of any position it gave the root, but before the
        // creation steps, which find the object where it belongs.
        object.localPosition = position;
        object.localRotation = rotation.value_or(object.localRotation);
    });
    return object;
}

Object* World::find(std::string_view name) const
{
    return findLive(objects_, &Object::name, name);
}

Object* World::findByTag(std::string_view tag) const
{
    return findLive(objects_, &Object::tag, tag);
}

std::vector<Object*> World::roots() const
{
    std::vector<Object*> found;
    for (const auto& object : objects_) {
        if (object->isLive() && object->parent() == nullptr) {
            found.push_back(object.get());
        }
    }
    return found;
}

void World::assemble(const std::function<void()>& build)
{
    const std::size_t first = components_.size();
    ++openAssemblies_;
    build();
    // An inner build leaves its components to the outer one. If the outer began at 10 components
    // and the inner at 12, the outer's loop from 10 covers both.
    if (--openAssemblies_ > 0) {
        return;
    }
    // The size is read again on each pass because a creation step may add components. Those run
    // their own step on enrolment, and `created_` keeps this loop from repeating it.
    for (std::size_t i = first; i < components_.size(); ++i) {
        if (Component& component = *components_[i]; component.exists() && !std::exchange(component.created_, true)) {
            component.onCreate();
        }
    }
}

void World::enrol(Component& component)
{
    // Outside a build, the creation step runs before this returns; inside one, it waits for the
    // build to end.
    assemble([&] {
        components_.push_back(&component);
        unstarted_.emplace_back(component);
    });
}

void World::runFirstFrames()
{
    // A first-frame step may make or activate more components, older ones among them.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < unstarted_.size(); ++i) {  // NOLINT(modernize-loop-convert): steps add more
            if (Component* component = unstarted_[i].get(); component != nullptr && component->isRunning()) {
                // Cleared and marked before the step, so that no later pass runs it twice.
                // Components that are not running yet stay listed for a later call.
                unstarted_[i] = nullptr;
                component->started_ = true;
                component->onFirstFrame();
                again = true;
            }
        }
    }
    std::erase(unstarted_, Ref<Component>{});
}

void World::destroyScene()
{
    for (const auto& object : objects_) {
        // Only the root's own flag counts: descendants of a persistent root stay with it.
        if (object->parent() == nullptr && !object->persistent_) {
            object->destroyNow();
        }
    }
}

void World::destroyDoomed()
{
    for (const Ref<Object>& object : doomed_) {
        // The reference is empty if the object has already gone, for instance along with another
        // in this list.
        if (object) {
            object->destroyNow();
        }
    }
    doomed_.clear();
}

void World::sweep()
{
    if (std::exchange(hasRemains_, false)) {
        std::erase_if(unstarted_, [](const Ref<Component>& component) { return !component; });
        // Must precede the freeing of the objects, since the test asks each component's object.
        std::erase_if(components_, [](const Component* component) { return !component->object().exists(); });
        std::erase_if(objects_, [](const auto& object) { return !object->exists(); });
    }
}

}  // namespace engine
