#pragma once

#include <functional>
#include <memory>

#include "platform/content/Node.h"
#include "platform/core/Enum.h"
#include "platform/core/OrderedMap.h"

// The services that hear of what happens in the game. Any thread may send to them. The local ones append to
// "analytics.jsonl" in the data folder.

using EventParameters = OrderedMap<std::string, Node>;

DESCRIBED_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail);

class AnalyticsService {
public:
    static std::shared_ptr<AnalyticsService> MakeLocal();
    virtual ~AnalyticsService() = default;

    virtual void SendCustomEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SendProgression(ProgressionStatus status, const std::string& name) = 0;
};

class SocialService {
public:
    static std::shared_ptr<SocialService> MakeLocal();
    virtual ~SocialService() = default;

    /// `done` may run on any thread.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() = 0;
    virtual void LogAppEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class AttributionService {
public:
    static constexpr const char* PurchaseEvent = "purchase";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Revenue = "revenue";
    static constexpr const char* Quantity = "quantity";

    static std::shared_ptr<AttributionService> MakeLocal();
    virtual ~AttributionService() = default;

    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
};
