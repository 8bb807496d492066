/*
 * Checks that analytics events outlive a failed send and that revenue text ignores the culture's
 * decimal comma. The first two tests hold the sending thread inside the service: the test waits on
 * `entered`, queues more events while the worker is stuck, then releases `goOn` so that the send
 * throws. `sent` has no lock, so it is read only after Quit.
 */
#include <semaphore>

#include "platform/storage/Files.h"
#include "platform/text/Culture.h"
#include "platform/vendors/Vendor.h"
#include "services/analytics/AnalyticManager.h"
#include "support/GameTest.h"

namespace {

/// Holds the worker in its first send, which then fails.
class StallingAnalytics final : public AnalyticsService {
public:
    void SendCustomEvent(const std::string& name, const EventParameters& parameters) override {
        // The flag is set before the throw, so only the first call stalls and the repeated batch
        // goes straight to `sent`.
        if (!std::exchange(stalled, true)) {
            entered.release();
            goOn.acquire();
            fail();
        }
        // An event with score 7 is noted as "win7", one without a score by its bare name. A
        // missing timestamp adds text that makes the expected list fail.
        const Node* score = parameters.Find("score");
        sent.push_back(name + (score ? score->text : "") +
                       (parameters.Find("event_timestamp") ? "" : " without a time"));
    }
    void SendProgression(ProgressionStatus, const std::string&) override {}

    std::function<void()> fail = [] { throw Error("no connection"); };
    std::binary_semaphore entered{0};
    std::binary_semaphore goOn{0};
    bool stalled = false;
    std::vector<std::string> sent;
};

using ThreadedAnalytics = GameTest;

TEST_F(ThreadedAnalytics, EventsOfOneNameMergeAndAFailedBatchGoesAgain) {
    const auto service = std::make_shared<StallingAnalytics>();
    prepare = [&] { Vendor<AnalyticsService>() = service; };
    Start("[components: [AnalyticManager]]");
    AnalyticManager::Instance()->CustomEvent("first");
    service->entered.acquire();
    AnalyticManager::Instance()->CustomEvent("win", {{"score", 7}});
    AnalyticManager::Instance()->CustomEvent("win");
    service->goOn.release();
    Quit();
    EXPECT_THAT(service->sent, ElementsAre("first", "win7"));
    // Taking the error here also empties the list that TearDown expects to be empty.
    EXPECT_THAT(Problems(), ElementsAre("no connection"));
}

TEST_F(ThreadedAnalytics, AFaultOfUnknownKindIsLoggedAndTheBatchGoesAgain) {
    const auto service = std::make_shared<StallingAnalytics>();
    // An int is no std::exception, so only a catch-all handler can stop it.
    service->fail = [] { throw 42; };
    prepare = [&] { Vendor<AnalyticsService>() = service; };
    Start("[components: [AnalyticManager]]");
    AnalyticManager::Instance()->CustomEvent("first");
    service->entered.acquire();
    AnalyticManager::Instance()->CustomEvent("second");
    service->goOn.release();
    Quit();
    EXPECT_THAT(service->sent, ElementsAre("first", "second"));
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("unknown kind")));
}

TEST_F(ThreadedAnalytics, RevenueIsWrittenWithAPointInEveryCulture) {
    Start("[{name: store, components: [PurchaseEventSender]}]");
    Culture::SetCurrent(Culture::Named("es-ES"));
    Get<PurchaseEventSender>("store")->SendPurchaseEvent({"EUR", 1.99});
    EXPECT_THAT(Files::Read(data.path / "analytics.jsonl"),
                HasSubstr(R"({"currency":"EUR","revenue":"1.99","quantity":"1"})"));
}

}  // namespace
