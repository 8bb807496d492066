/*
 * Stands in for an advert service with placeholder objects and screens loaded from resources.
 * `Initialize` must come first: it looks up the network state once, and until then loading and
 * showing report failure. Outcomes reach the game through the listener, by way of `Report`. An
 * interstitial has to be loaded before each showing, while a rewarded video needs just the
 * connection.
 */
#include "platform/vendors/AdvertService.h"

#include "platform/content/Content.h"
#include "platform/content/Copy.h"
#include "platform/core/Scenes.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/Vendor.h"
#include "platform/vendors/VendorScreen.h"

namespace {

using Kind = AdvertReport::Kind;

class PlaceholderAdverts final : public AdvertService {
public:
    void SetListener(std::function<void(const AdvertReport&)> newListener) override {
        listener = std::move(newListener);
    }

    void Initialize(const std::string&, const std::string&, const std::vector<Unit>&) override {
        // Not looked up again later, so a change of network goes unnoticed until the next
        // `Initialize`.
        connected = Device::IsOnline();
        Report({Kind::RewardedAvailabilityChanged, connected});
    }

    void SetPaused(bool) override {}

    void LoadBanner(const std::string&) override {
        const auto source = Resources::Load<SceneObject>("Vendors/Banner");
        if (!connected || !source) return ReportNothingToShow(Kind::BannerLoadFailed);
        // One copy serves all loads: it outlives scene changes, and hiding merely deactivates it.
        // A new one is made only if there is none.
        if (!banner) Scenes::KeepAcrossLoads(banner = CopyOf(source));
        banner->SetActive(true);
        Report({Kind::BannerLoaded});
    }

    void HideBanner() override {
        if (banner) banner->SetActive(false);
    }

    bool IsPlacementCapped(const std::string&) override { return false; }
    bool IsInterstitialReady() override { return interstitialReady; }

    void LoadInterstitial() override {
        interstitialReady = connected;
        connected ? Report({Kind::InterstitialReady}) : ReportNothingToShow(Kind::InterstitialLoadFailed);
    }

    void ShowInterstitial(const std::string&) override {
        const auto closed = [this](bool) { Report({Kind::InterstitialClosed}); };
        // The exchange uses up the loaded advert even if the screen then fails to show, so another
        // `LoadInterstitial` is needed either way. If none was ready, the screen isn't tried.
        if (!std::exchange(interstitialReady, false) || !VendorScreen::Show("Vendors/Interstitial", closed)) {
            return ReportNothingToShow(Kind::InterstitialShowFailed);
        }
        Report({Kind::InterstitialOpened});
        Report({Kind::InterstitialShowSucceeded});
    }

    bool IsRewardedVideoAvailable() override { return connected; }

    void ShowRewardedVideo(const std::string&) override {
        const auto closed = [this](bool watched) {
            Report({Kind::RewardedEnded});
            // The reward is reported between the end and the closing, so a listener that acts on
            // the closing already knows whether it was granted. A video that wasn't watched skips
            // this report.
            if (watched) Report({Kind::RewardedGranted});
            Report({Kind::RewardedClosed});
        };
        if (!connected || !VendorScreen::Show("Vendors/RewardedVideo", closed))
            return ReportNothingToShow(Kind::RewardedShowFailed);
        Report({Kind::RewardedOpened});
        Report({Kind::RewardedStarted});
    }

private:
    void Report(const AdvertReport& report) const {
        if (listener) FromAnotherThread([&] { listener(report); });
    }

    void ReportNothingToShow(Kind kind) const {
        // Being offline, not having loaded and failing to open a screen all give the same code and
        // text; the kind alone tells which call failed.
        Report({kind, false, NothingToShow, "there is no advert to show"});
    }

    std::function<void(const AdvertReport&)> listener;
    bool connected = false;
    bool interstitialReady = false;
    Ref<SceneObject> banner;
};

}  // namespace

std::shared_ptr<AdvertService> AdvertService::MakeLocal() {
    return std::make_shared<PlaceholderAdverts>();
}
