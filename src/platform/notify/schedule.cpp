/*
 * Keeps one entry for each id, first due at the present time plus its delay.
 */
#include "platform/notify.h"

namespace notify {

void Schedule::add(const Repeating& notification)
{
    const engine::Instant due = host_.now() + std::chrono::seconds{notification.delaySeconds};
    pending_.insert_or_assign(notification.id, Scheduled{notification, due});
}

void Schedule::cancel(int id)
{
    // An id that is not pending changes nothing.
    pending_.erase(id);
}

}  // namespace notify
