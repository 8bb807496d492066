#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "foundation/kit/LazySingleton.h"
#include "platform/vendors/Analytics.h"

/// Queues custom events, and sends them from a thread of its own to the analytics and social services. A name
/// that is queued twice between two passes of that thread is sent once.
class AnalyticManager final : public Wendrel::LazySingleton<AnalyticManager> {
public:
    ~AnalyticManager() override { StopWorker(); }

    static void Describe(Type<AnalyticManager>& type);

    /// A parameter stays with the event's name for later events, until it is overwritten.
    void CustomEvent(const std::string& eventName,
                     const std::vector<std::pair<std::string, Value>>& parameters = {});

    void WhenCreated() override;
    void WhenDestroyed() override { StopWorker(); }

private:
    using Batch = OrderedMap<std::string, EventParameters>;

    void AddEventParameter(const std::string& eventName, const std::string& parameterName,
                           const Value& value);
    void ThreadWorkerJob();
    /// False if nothing was queued.
    bool TakePending(Batch& batch);
    void SendEvent(const std::string& eventName, const EventParameters& parameters) const;
    void StopWorker();

    /// Guards the two that follow.
    std::mutex lock;
    std::map<std::string, EventParameters> _parametersDictionary;
    std::vector<std::string> pendingEvents;

    std::atomic<bool> _working = false;
    std::thread _workingThread;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<SocialService> socialSdk;
    /// Shared with the service, which may answer after this is gone.
    std::shared_ptr<std::atomic<bool>> isSocialSdkInitialized = std::make_shared<std::atomic<bool>>(false);
};

/// What a store sold.
struct PurchasedProduct {
    static void Describe(Type<PurchasedProduct>& type);

    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

/// Tells the attribution service of purchases.
class PurchaseEventSender final : public Component {
public:
    static void Describe(Type<PurchaseEventSender>& type);

    void SendPurchaseEvent(const PurchasedProduct& product) const;
};
