/*
 * Collects custom events on the calling thread and sends them from a worker thread, so that the
 * game does not wait for the services. `CustomEvent` writes the parameters out as plain data and
 * queues the name, both under one lock. The worker wakes every millisecond, moves what is queued
 * into a batch and sends it without holding the lock. Purchases go a separate way, straight to the
 * attribution service on the caller's thread.
 */
#include "services/analytics/AnalyticManager.h"

#include "platform/content/Type.h"
#include "platform/core/WallClock.h"
#include "platform/text/Format.h"
#include "platform/vendors/Vendor.h"

void AnalyticManager::Describe(Type<AnalyticManager>& type) {
    type.Operation("CustomEvent",
                   [](AnalyticManager& manager, const std::string& name) { manager.CustomEvent(name); });
}

void AnalyticManager::WhenCreated() {
    analytics = Vendor<AnalyticsService>();
    socialSdk = Vendor<SocialService>();
    socialSdk->Initialize([initialized = isSocialSdkInitialized] { *initialized = true; });
    // Set before the thread starts, or the worker could read false and stop after a single pass.
    _working = true;
    _workingThread = std::thread(&AnalyticManager::ThreadWorkerJob, this);
}

void AnalyticManager::CustomEvent(const std::string& eventName,
                                  const std::vector<std::pair<std::string, Value>>& parameters) {
    // Held over the parameters and the queueing, so the worker cannot take an event that is half
    // filled in.
    const std::scoped_lock held(lock);
    for (const auto& [name, value] : parameters) AddEventParameter(eventName, name, value);
    AddEventParameter(eventName, "event_timestamp", static_cast<int64_t>(WallClock::UtcNow().seconds * 1000));
    pendingEvents.push_back(eventName);
}

// Written out now, as the worker may not look at the game's objects.
void AnalyticManager::AddEventParameter(const std::string& eventName, const std::string& parameterName,
                                        const Value& value) {
    _parametersDictionary[eventName][parameterName] = Coding<Value>::Write(value, Form::Content);
}

void AnalyticManager::ThreadWorkerJob() {
    Batch batch;
    // One more pass after being stopped, so that the last events of a run are not lost.
    for (bool last = false; !last;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Read before the queue is taken: whatever was queued before the stop is then still picked
        // up by this last pass.
        last = !_working;
        // A batch that fails, whatever it throws, is kept and goes again with the next: a fault must neither
        // stop the sending nor, escaping the thread, end the game.
        try {
            if (!TakePending(batch)) continue;
            for (const auto& [name, parameters] : batch) SendEvent(name, parameters);
            batch.clear();
        } catch (const std::exception& fault) {
            Log::Failure(nullptr, fault);
        } catch (...) {
            Log::Error("An analytics batch failed on a fault of unknown kind");
        }
    }
}

bool AnalyticManager::TakePending(Batch& batch) {
    const std::scoped_lock held(lock);
    // Copies the parameters as they stand now. If one name was queued with level 1 and then with
    // level 2, the batch holds it once, with level 2.
    for (const std::string& name : pendingEvents) batch[name] = _parametersDictionary[name];
    return !std::exchange(pendingEvents, {}).empty();
}

void AnalyticManager::SendEvent(const std::string& eventName, const EventParameters& parameters) const {
    analytics->SendCustomEvent(eventName, parameters);
    // The social service is left out until its start has been confirmed; events from before that
    // go to analytics only and are not sent to it later.
    if (!*isSocialSdkInitialized || !socialSdk->IsInitialized()) return;
    Log::Info("Sending a social app event");
    socialSdk->LogAppEvent(eventName, parameters);
}

void AnalyticManager::StopWorker() {
    _working = false;
    // Both `WhenDestroyed` and the destructor come here. The second call, or one on a manager
    // whose worker never started, finds nothing to join.
    if (_workingThread.joinable()) _workingThread.join();
}

void PurchasedProduct::Describe(Type<PurchasedProduct>& type) {
    type.Field("isoCurrencyCode", &PurchasedProduct::isoCurrencyCode)
        .Field("localizedPrice", &PurchasedProduct::localizedPrice);
}

void PurchaseEventSender::Describe(Type<PurchaseEventSender>& type) {
    type.Operation("SendPurchaseEvent", &PurchaseEventSender::SendPurchaseEvent);
}

void PurchaseEventSender::SendPurchaseEvent(const PurchasedProduct& product) const {
    EventParameters parameters;
    parameters[AttributionService::Currency] = Node::Text(product.isoCurrencyCode);
    parameters[AttributionService::Revenue] =
        Node::Text(FormatValue(product.localizedPrice, "", Culture::Invariant()));
    parameters[AttributionService::Quantity] = Node::Text("1");
    Vendor<AttributionService>()->SendEvent(AttributionService::PurchaseEvent, parameters);
}
