/*
 * Keeps one repeating notification under a fixed id, so that scheduling it again starts the wait
 * afresh.
 */
#include "profile/notification.h"

#include "platform/notify.h"

namespace {

constexpr int kId = 1;

}  // namespace

void Notification::SetNotification(int value)
{
    // The earlier entry has to go first: afterwards kId would name the new one as well.
    CancelNotification();
    notify::schedule().add({
        .id = kId,
        .delaySeconds = value,
        .intervalSeconds = value,
        .title = "Orchard Glow Slots",
        .text = "Your bonus is ready, click here to collect",
        .accent = {255, 68, 68, 255},
        .sound = true,
        .vibration = true,
        .lights = true,
        .largeIcon = "app_icon",
    });
}

void Notification::CancelNotification()
{
    notify::schedule().cancel(kId);
}
