/*
 * Checks the event bus in its two uses: raising an event to its listeners at once, and queuing
 * notices that are fetched later by name. Listeners write words to the log, and Said() returns
 * what was heard.
 */
#include "foundation/events/EventManager.h"
#include "support/GameTest.h"

namespace {

using GameEvents = GameTest;
using Listener = EventManager::Listener;

Listener Saying(const char* word) {
    return Listener::Unowned([word] { Log::Info("{}", word); });
}

TEST_F(GameEvents, ListenersHearInOrderAndChangesCountFromTheNextRaise) {
    Start("[{name: bus, components: [EventManager]}]");
    const Ref<EventManager> bus = EventManager::Instance();
    const Listener twice = Saying("twice");
    // Runs first and removes "twice" in the middle of the raise, yet both entries are still heard
    // this time. By the next raise that one call has removed them both.
    bus->RegisterForEvent("e", {bus, [&] { EventManager::UnRegisterForEvent("e", twice); }});
    for (const Listener& listener : {twice, Saying("other"), twice}) bus->RegisterForEvent("e", listener);
    bus->RaiseEvent("unheard");
    bus->RaiseEvent("e");
    EXPECT_EQ(Said(), "twice other twice");

    bus->RegisterForEvent("e", {bus, [] { throw Error("stop"); }});
    bus->RegisterForEvent("e", Saying("never"));
    // The error reaches whoever raised the event, and the listeners after the one that threw are
    // not called.
    EXPECT_EQ(ErrorOf([&] { bus->RaiseEvent("e"); }), "stop");
    EXPECT_EQ(Said(), "other");

    Destroy(bus->Owner());
    Frames();
    // Must do no harm when the bus is already gone, as happens when listeners outlive it.
    EventManager::UnRegisterForEvent("e", twice);
}

TEST_F(GameEvents, NoticesAreTakenOldestFirstWithTheirArguments) {
    Start("[{name: bus, components: [EventManager]}]");
    const Ref<EventManager> bus = EventManager::Instance();
    const std::pair<Value, std::string> cases[] = {
        {5, "5"}, {true, "True"}, {1.5f, "1.5"}, {"a", "a"}, {Find("bus"), "bus"}};
    for (const auto& [argument, text] : cases) bus->AddNotification("n", argument, "value");

    std::vector<EventManager::Notice> taken;
    EventManager::Notice notice;
    for (const auto& [argument, text] : cases) {
        ASSERT_TRUE(bus->TryGetPendingNotification("n", notice));
        EXPECT_THAT(notice->GenericParams, ElementsAre(testing::Pair("value", text)));
        taken.push_back(notice);
    }
    // The argument keeps its type beside the text form.
    EXPECT_EQ(dynamic_cast<const EventManager::IntEvent&>(*taken[0]).argument, 5);
    // With the queue empty the call returns false and also clears the notice left from the last
    // round.
    EXPECT_FALSE(bus->TryGetPendingNotification("n", notice) || notice);
}

}  // namespace
