/*
 * Schedules reminders that call the player back after half a day and a day away. They are set when
 * the game loses focus and cancelled when it starts or regains focus, so none is due while it is
 * being played.
 */
#include "services/reminders/NotificationController.h"

#include "foundation/Constants.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/vendors/Notifications.h"
#include "platform/vendors/Vendor.h"

void NotificationController::Describe(Type<NotificationController>& type) {
    using N = NotificationController;
    type.Field("ChannelId", &N::ChannelId)
        .Field("_timeBetweenNotifications", &N::_timeBetweenNotifications)
        .Field("titleSuffix", &N::titleSuffix);
}

void NotificationController::WhenCreated() {
    Vendor<NotificationService>()->Initialize(
        {"game_channel0", "Default Game Channel", "Generic notifications"});
    CancelNotificationAll();
}

void NotificationController::WhenFocusChanged(bool focused) {
    // Cancelled on a loss of focus too, so a repeated loss replaces the reminders and does not add
    // to them.
    CancelNotificationAll();
    if (!focused) SendNewNotifications();
}

void NotificationController::CancelNotificationAll() {
    Vendor<NotificationService>()->CancelAll();
    _notifications.clear();
}

void NotificationController::AddNotification(int64_t delay, const std::string& titleKey,
                                             const std::string& textKey) {
    UI::LocalizationManager& texts = *UI::LocalizationManager::Instance();
    _notifications.push_back({delay, texts.GetLocalizedEntry(titleKey), texts.GetLocalizedEntry(textKey)});
}

void NotificationController::SendNewNotifications() {
    AddNotification(Constants::Time::HalfDay, "notification.halfday.title.text", "notification.halfday.text");
    AddNotification(Constants::Time::OneDay, "notification.oneday.title.text", "notification.oneday.text");
    // `FireDate` holds a delay from now, not a date. Sorting lets the loop space each reminder by
    // looking only at the one before it.
    std::ranges::stable_sort(_notifications, {}, &LNotification::FireDate);
    for (size_t i = 0; i < _notifications.size(); ++i) {
        LNotification& reminder = _notifications[i];
        // With a gap of 60, delays of 100, 130 and 170 become 100, 160 and 220, since each is
        // measured from the already moved one before it.
        if (i > 0)
            reminder.FireDate =
                std::max(reminder.FireDate, _notifications[i - 1].FireDate + _timeBetweenNotifications);
        Vendor<NotificationService>()->Schedule(
            {.id = static_cast<int>(i) + 1,
             .title = reminder.Title + " " + titleSuffix,
             .body = reminder.Message,
             .largeIcon = "App_Icon",
             .smallIcon = "notify_icon_small",
             .deliveryTime = WallClock::LocalNow() + static_cast<double>(reminder.FireDate)});
    }
}
