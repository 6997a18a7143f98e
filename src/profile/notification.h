#pragma once

/// The one notification that invites the player back.
class Notification {
public:
    /// Shows it `value` seconds from now and every `value` seconds after that, in place of any earlier schedule.
    static void SetNotification(int value);
    static void CancelNotification();
};
