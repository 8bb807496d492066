/*
 * Keeps the scheduled reminders in memory and rewrites the whole file after each change. The list
 * starts empty and is not read back, so the first change in a run replaces what an earlier run
 * left.
 */
#include "platform/vendors/Notifications.h"

#include "platform/content/Node.h"
#include "platform/core/Application.h"
#include "platform/storage/Files.h"
#include "platform/text/Dates.h"

namespace {

class ReminderFile final : public NotificationService {
public:
    // Must come before Schedule, as each entry copies the channel id held at that time.
    void Initialize(const NotificationChannel& channel) override { channelId = channel.id; }

    void Schedule(const Notification& notification) override {
        // Entries are only added: scheduling the same id twice lists it twice.
        Node& entry = scheduled.items.emplace_back(Node::Map());
        entry.Add("id", Node::Plain(std::to_string(notification.id))).Add("channel", Node::Text(channelId));
        entry.Add("title", Node::Text(notification.title)).Add("body", Node::Text(notification.body));
        entry.Add("largeIcon", Node::Text(notification.largeIcon))
            .Add("smallIcon", Node::Text(notification.smallIcon));
        entry.Add("time", Node::Text(FormatDate(notification.deliveryTime, "yyyy-MM-dd HH:mm:ss")));
        Store();
    }

    void CancelAll() override {
        scheduled.items.clear();
        // Leaves a file with an empty list rather than removing it.
        Store();
    }

private:
    void Store() const {
        Files::Replace(Application::Options().dataFolder / "reminders.json", WriteJson(scheduled) + '\n');
    }

    std::string channelId;
    Node scheduled = Node::List();
};

}  // namespace

std::shared_ptr<NotificationService> NotificationService::MakeLocal() {
    return std::make_shared<ReminderFile>();
}
