#pragma once

#include <functional>
#include <memory>

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Value.h"

/// Starts the game's services and brings remote values. The local one reads "remote-config.json" in the data
/// folder.
class PublisherService {
public:
    /// Either may run on any thread.
    struct Listener {
        std::function<void(bool success, bool remoteConfigError)> loaded;
        std::function<void()> ready;
    };

    static std::shared_ptr<PublisherService> MakeLocal();
    virtual ~PublisherService() = default;

    /// `key` is what `Unsubscribe` knows the listener by.
    virtual void Subscribe(int key, Listener listener) = 0;
    virtual void Unsubscribe(int key) = 0;
    virtual void Initialize() = 0;

    /// None if the key has no remote value.
    virtual Value RemoteValue(const std::string& key) = 0;

    /// `fallback` also for a value of another kind.
    template <class T>
    T Remote(const std::string& key, T fallback) {
        const Value value = RemoteValue(key);
        return value.IsNone() ? fallback : value.TryAs<T>().value_or(fallback);
    }

    // Each of these calls back on the game's thread.
    virtual void ReportLevel(int64_t level, bool completed, Callback<> done) = 0;
    virtual void OpenPrivacySettings(Callback<> done) = 0;

    virtual bool IsTrackingAuthorizationRequired() = 0;
    virtual void RequestTrackingAuthorization() = 0;
};

class PublisherSettings final : public DataAsset {
public:
    bool chinaBuild = false;
    /// Empty while there is no such page.
    std::string privacyPolicyAddress;

    static void Describe(Type<PublisherSettings>& type);
    static Ref<PublisherSettings> Load();
};

/// Deactivates its object while the settings have no address of a privacy policy.
class PrivacyPolicyLink final : public Component {
public:
    void WhenCreated() override;
};

/// Marks the object on which the publisher shows its other games. The local service has none to show.
class CrossPromoView final : public Component {};
