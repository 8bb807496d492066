#pragma once

#include "foundation/kit/LazySingleton.h"

/// Leaves two reminders to come back whenever the player leaves, and takes them away on the return.
class NotificationController final : public Wendrel::LazySingleton<NotificationController> {
public:
    std::string ChannelId;
    /// The least seconds between two reminders.
    int64_t _timeBetweenNotifications = 3600;
    std::string titleSuffix = "🚨";

    static void Describe(Type<NotificationController>& type);

    void WhenCreated() override;
    void WhenFocusChanged(bool focused) override;
    void WhenQuitting() override { WhenFocusChanged(false); }

private:
    struct LNotification {
        /// Seconds from now.
        int64_t FireDate;
        std::string Title;
        std::string Message;
    };

    void CancelNotificationAll();
    void AddNotification(int64_t delay, const std::string& titleKey, const std::string& textKey);
    void SendNewNotifications();

    std::vector<LNotification> _notifications;
};
