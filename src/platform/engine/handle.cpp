/*
 * Gives each Referable a slot and a generation, so that an id can be checked without touching an
 * object that may be gone. The constructor takes a free slot or adds one, retire() gives it back,
 * and find() compares generations.
 */
#include "platform/engine/handle.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slot {
    Referable* target = nullptr;
    std::uint32_t generation = 1;
};

std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;

}  // namespace

Referable::Referable()
{
    if (freeSlots.empty()) {
        id_.slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        id_.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[id_.slot].target = this;
    id_.generation = slots[id_.slot].generation;
}

void Referable::retire()
{
    if (exists()) {
        // The raised generation makes old ids fail: after slot 4 with generation 1 retires, its
        // next owner has generation 2, and find() gives null for the old id.
        slots[id_.slot] = {.target = nullptr, .generation = id_.generation + 1};
        freeSlots.push_back(id_.slot);
        id_ = {};
    }
}

Referable* Referable::find(Id id)
{
    // The bounds test must come first, as it guards the index.
    return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].target : nullptr;
}

Referable& Referable::require(Id id)
{
    Referable* target = find(id);
    if (target == nullptr) {
        throw std::logic_error("a handle that points to nothing was used");
    }
    return *target;
}

}  // namespace engine
