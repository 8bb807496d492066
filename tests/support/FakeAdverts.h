/*
 * Stands in for the advert network: requests to show go into `shown`, and a test sends the
 * outcomes back itself through Report. The game's listener has to be set before Initialize or
 * Report, since both call it unchecked and an empty std::function throws.
 */
#pragma once

#include "platform/vendors/AdvertService.h"
#include "platform/vendors/Vendor.h"

/// An advert service that a test drives by hand. It notes what it is asked to show.
class FakeAdverts final : public AdvertService {
public:
    using Kind = AdvertReport::Kind;

    /// Reports each, in order, from another thread.
    void Report(const std::vector<Kind>& kinds) const {
        FromAnotherThread([&] {
            for (const Kind kind : kinds) listener({kind});
        });
    }

    void SetListener(std::function<void(const AdvertReport&)> newListener) override {
        listener = std::move(newListener);
    }
    void Initialize(const std::string&, const std::string&, const std::vector<Unit>&) override {
        listener({Kind::RewardedAvailabilityChanged, ready});
    }
    void SetPaused(bool) override {}
    void LoadBanner(const std::string&) override { shown.emplace_back("banner"); }
    void HideBanner() override {}
    // A test picks the capped case by its placement name alone.
    bool IsPlacementCapped(const std::string& placement) override { return placement == "capped"; }
    bool IsInterstitialReady() override { return ready; }
    void LoadInterstitial() override {}
    void ShowInterstitial(const std::string& placement) override { shown.push_back(placement); }
    bool IsRewardedVideoAvailable() override { return ready; }
    void ShowRewardedVideo(const std::string& placement) override { shown.push_back(placement); }

    std::function<void(const AdvertReport&)> listener;
    std::vector<std::string> shown;
    // Answers for interstitials and rewarded videos alike. Initialize reports it once; a later
    // change is seen only when the game asks again.
    bool ready = true;
};
