/*
 * Sends analytics, social and attribution events to the run's Journal, each under a label that
 * tells the receivers apart. One class implements all three interfaces, but each MakeLocal builds
 * its own instance, so the initialized flag is not shared between them while the journal is.
 */
#include "platform/vendors/Analytics.h"

#include "platform/vendors/Journal.h"
#include "platform/vendors/Vendor.h"

namespace {

class LocalReceiver final : public AnalyticsService, public SocialService, public AttributionService {
public:
    void SendCustomEvent(const std::string& name, const EventParameters& parameters) override {
        journal->Append("analytics", name, parameters);
    }

    void SendProgression(ProgressionStatus status, const std::string& name) override {
        EventParameters parameters;
        parameters["status"] = Node::Text(EnumName(status));
        journal->Append("progression", name, parameters);
    }

    void Initialize(std::function<void()> done) override {
        // Set before the report goes out, so that `done` already finds IsInitialized() true.
        // `done` has finished by the time this method returns.
        initialized = true;
        FromAnotherThread(done);
    }
    bool IsInitialized() override { return initialized; }
    void LogAppEvent(const std::string& name, const EventParameters& parameters) override {
        journal->Append("social", name, parameters);
    }

    void SendEvent(const std::string& name, const EventParameters& parameters) override {
        journal->Append("attribution", name, parameters);
    }

private:
    // A copy of the pointer, so that sends from other threads need not call Vendor.
    const std::shared_ptr<Journal> journal = Vendor<Journal>();
    std::atomic<bool> initialized = false;
};

}  // namespace

std::shared_ptr<AnalyticsService> AnalyticsService::MakeLocal() {
    return std::make_shared<LocalReceiver>();
}

std::shared_ptr<SocialService> SocialService::MakeLocal() {
    return std::make_shared<LocalReceiver>();
}

std::shared_ptr<AttributionService> AttributionService::MakeLocal() {
    return std::make_shared<LocalReceiver>();
}
