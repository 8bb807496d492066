/*
 * Follows the two reminders through leaving, returning and quitting, with a service that keeps
 * them in a list instead of showing them. Losing focus fills the list, regaining it empties the
 * list through CancelAll, and quitting fills it again.
 */
#include "platform/text/Dates.h"
#include "platform/vendors/Notifications.h"
#include "platform/vendors/Vendor.h"
#include "support/GameTest.h"

namespace {

class HeldReminders final : public NotificationService {
public:
    void Initialize(const NotificationChannel& channel) override { channelId = channel.id; }
    void Schedule(const Notification& notification) override { pending.push_back(notification); }
    void CancelAll() override { pending.clear(); }

    std::string channelId;
    std::vector<Notification> pending;
};

using Reminders = GameTest;

TEST_F(Reminders, AWideGapMovesTheSecondAndAReturnTakesBothAway) {
    const auto reminders = std::make_shared<HeldReminders>();
    prepare = [&] {
        WallClock::FollowFrames(*ParseDate("03/01/2024 12:00:00"));
        Vendor<NotificationService>() = reminders;
    };
    Start(
        "[{template: templates/Managers}, {components: [NotificationController: {_timeBetweenNotifications: "
        "50000}]}]");
    EXPECT_EQ(reminders->channelId, "game_channel0");
    EXPECT_TRUE(reminders->pending.empty());

    Ask("focus off");
    const double now = WallClock::LocalNow().seconds;
    // Stops the test here on a wrong count, as the indexing below needs both entries.
    ASSERT_EQ(reminders->pending.size(), 2);
    const Notification& first = reminders->pending[0];
    const Notification& second = reminders->pending[1];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);
    EXPECT_EQ(first.title, "The phones are ringing 🚨");
    EXPECT_EQ(second.smallIcon, "notify_icon_small");
    // The first is due 12 hours after leaving, the second 50000 seconds later, at 93200. One
    // second is allowed because `now` is read after the scheduling.
    EXPECT_NEAR(first.deliveryTime.seconds - now, 43200, 1);
    EXPECT_NEAR(second.deliveryTime.seconds - now, 43200 + 50000, 1);

    Ask("focus on");
    EXPECT_TRUE(reminders->pending.empty());
    Quit();
    EXPECT_EQ(reminders->pending.size(), 2);
}

}  // namespace
