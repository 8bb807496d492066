#pragma once

#include <memory>
#include <string>

#include "platform/core/WallClock.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string title;
    std::string body;
    std::string largeIcon;
    std::string smallIcon;
    /// In local time.
    DateTime deliveryTime;
};

/// Reminds the player while the game is not running. The local one lists what is due in "reminders.json" in
/// the data folder.
class NotificationService {
public:
    static std::shared_ptr<NotificationService> MakeLocal();
    virtual ~NotificationService() = default;

    virtual void Initialize(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    /// Those that are scheduled, and those that were delivered.
    virtual void CancelAll() = 0;
};
