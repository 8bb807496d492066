#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// Something that the advert service reports, on any thread.
struct AdvertReport {
    enum class Kind {
        BannerLoaded,
        BannerLoadFailed,
        RewardedOpened,
        RewardedClosed,
        RewardedAvailabilityChanged,
        RewardedStarted,
        RewardedEnded,
        RewardedGranted,
        RewardedShowFailed,
        InterstitialReady,
        InterstitialLoadFailed,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialClicked,
        InterstitialOpened,
        InterstitialClosed
    };

    Kind kind;
    /// For a change of availability.
    bool available = false;
    /// For a failure.
    int errorCode = 0;
    std::string description;
};

/// Shows adverts. The local one shows labelled placeholders, and pauses the game while one covers it.
class AdvertService {
public:
    enum class Unit { RewardedVideo, Interstitial, Banner };
    /// The error code for having no advert to show.
    static constexpr int NothingToShow = 509;

    static std::shared_ptr<AdvertService> MakeLocal();
    virtual ~AdvertService() = default;

    /// In place of the listener before; an empty one hears nothing.
    virtual void SetListener(std::function<void(const AdvertReport&)> listener) = 0;
    /// With callbacks to the game turned on, and following the state of the network.
    virtual void Initialize(const std::string& applicationKey, const std::string& userId,
                            const std::vector<Unit>& units) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// At the bottom of the screen, as wide as that is.
    virtual void LoadBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;

    virtual bool IsPlacementCapped(const std::string& placement) = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
};
