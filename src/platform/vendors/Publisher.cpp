/*
 * Stands in for the publisher with local means: remote values come from a file, level reports go
 * to the Journal, and the privacy answer becomes the Journal's consent. Listeners must subscribe
 * before Initialize, which reads the file and then notifies them from another thread; until that
 * read, there are no remote values. The settings asset at the end decides whether the privacy link
 * is shown.
 */
#include "platform/vendors/Publisher.h"

#include "platform/content/Content.h"
#include "platform/core/Application.h"
#include "platform/core/MainThread.h"
#include "platform/storage/Files.h"
#include "platform/vendors/Journal.h"
#include "platform/vendors/Vendor.h"
#include "platform/vendors/VendorScreen.h"

namespace {

class LocalPublisher final : public PublisherService {
public:
    void Subscribe(int key, Listener listener) override { listeners[key] = std::move(listener); }
    void Unsubscribe(int key) override { listeners.erase(key); }

    void Initialize() override {
        const bool read = ReadRemoteValues();
        // The values are in place before the thread starts, and Initialize waits for it to end.
        // All listeners hear `loaded` before the first hears `ready`, in the order of their keys.
        // They must not subscribe or unsubscribe from inside these calls, which would change the
        // map under the loop.
        FromAnotherThread([&] {
            for (const auto& entry : listeners) entry.second.loaded(true, !read);
            for (const auto& entry : listeners) entry.second.ready();
        });
    }

    Value RemoteValue(const std::string& key) override {
        const Node* node = remote.Find(key);
        // A list or a map counts as no value.
        return node && node->IsScalar() ? Reader(Form::Record).Read<Value>(*node) : Value();
    }

    void ReportLevel(int64_t level, bool completed, Callback<> done) override {
        EventParameters parameters;
        parameters["level"] = Node::Plain(std::to_string(level));
        Guarded(nullptr, [&] {
            Vendor<Journal>()->Append("publisher", completed ? "level_completed" : "level_failed",
                                      parameters);
        });
        MainThread::Post(done);
    }

    void OpenPrivacySettings(Callback<> done) override {
        // A screen closed before it was watched to its end also arrives here as a refusal, and
        // withdraws the consent.
        const auto answered = [done](bool allowed) {
            Vendor<Journal>()->SetConsent(allowed);
            MainThread::Post(done);
        };
        // If nothing was shown, `answered` is not called, so `done` is posted here and the consent
        // stays as it was.
        if (!VendorScreen::Show("Vendors/PrivacySettings", answered)) MainThread::Post(done);
    }

    // Nothing leaves this device, so there is no tracking to ask about.
    bool IsTrackingAuthorizationRequired() override { return false; }
    void RequestTrackingAuthorization() override {}

private:
    bool ReadRemoteValues() {
        // Drops the values of an earlier call, so that a file since removed or broken leaves none
        // behind.
        remote = {};
        const std::filesystem::path file = Application::Options().dataFolder / "remote-config.json";
        // Whatever stands there is read, or passed over with a warning: a broken link too.
        if (std::error_code unknown;
            std::filesystem::symlink_status(file, unknown).type() == std::filesystem::file_type::not_found)
            return false;
        try {
            remote = ParseJson(Files::Read(file));
        } catch (const Error& error) {
            Log::Warning("remote-config.json is passed over: {}", error.what());
        }
        // False also for JSON that is no map, such as a list, although it parsed without a
        // warning.
        return remote.IsMap();
    }

    std::map<int, Listener> listeners;
    Node remote;
};

}  // namespace

std::shared_ptr<PublisherService> PublisherService::MakeLocal() {
    return std::make_shared<LocalPublisher>();
}

void PublisherSettings::Describe(Type<PublisherSettings>& type) {
    type.Field("chinaBuild", &PublisherSettings::chinaBuild)
        .Field("privacyPolicyAddress", &PublisherSettings::privacyPolicyAddress);
}

Ref<PublisherSettings> PublisherSettings::Load() {
    return Resources::Load<PublisherSettings>("Vendors/PublisherSettings");
}

void PrivacyPolicyLink::WhenCreated() {
    if (PublisherSettings::Load()->privacyPolicyAddress.empty()) Owner()->SetActive(false);
}
