/*
 * On a new mouse press, casts a ray from the main camera through the pointer and shows the
 * MemoryCard it hits.
 */
#include "bonus/memory/click_controller.h"

#include "bonus/memory/memory_card.h"

using namespace engine;

namespace {

constexpr float kReach = 100;

}  // namespace

void ClickController::onFrame()
{
    if (!input().mouseWentDown()) {
        return;
    }
    const Object* hit = raycast(*Camera::main(), input().mousePosition(), kReach);
    if (MemoryCard* card = hit != nullptr ? hit->get<MemoryCard>() : nullptr) {
        card->Show();
    }
}
