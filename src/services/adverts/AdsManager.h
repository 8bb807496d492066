#pragma once

#include <atomic>
#include <mutex>

#include "foundation/kit/LazySingleton.h"
#include "platform/vendors/AdvertService.h"

/// A member's name is the id of its placement.
DESCRIBED_ENUM(RewardedVideoName, DefaultRewardedVideo, Skip_Level, End_level_Winnings, Desk_Unlock,
               Double_Salary, Unlock_Skin, Extra_Unit, Upgrade_Speed, Extra_Officer, Free_Money,
               Double_Offline_Earnings, Play_Boss, Play_Boss_Double_Reward, Outfit_Unlock);

/// The settings of one format of advert, and its pending request.
struct Ad {
    static void Describe(Type<Ad>& type);

    bool IsAllowed() const { return !externalShowValidation || externalShowValidation(); }
    /// Counts a request, and answers whether the frequency lets it through.
    bool CountCall();

    std::string placementID;
    std::string analyticPlacementID;
    bool useFrequency = true;
    /// Every so many requests show one; 0 for never.
    int adFrequency = 1;
    /// Seconds from the request to the show.
    float delay = 0;
    int callCount = 0;
    Callback<> success;
    Callback<> closed;
    bool shouldReward = false;
    bool alreadyClosed = false;
    std::function<bool()> externalShowValidation;
    bool alreadyLoaded = false;
};

/// The game's one way to the advert service. The service's reports are handed to the game's thread before
/// they touch anything but `Availability`.
class AdsManager final : public Wendrel::LazySingleton<AdsManager> {
public:
    /// Whether the service has a rewarded video, and who hears of its changes. Any thread may use it. Its
    /// listeners run on the service's thread: give it unowned ones, and remove them before what they
    /// capture goes. A removal on another thread waits for a change that is being told, so the removed
    /// listener is not called once `Remove` has returned.
    class Availability {
    public:
        void Add(Callback<bool> listener);
        void Remove(const Callback<bool>& listener);
        void Set(bool value);
        bool Get() const { return _rewardedVideoAvailable; }

    private:
        /// Held while the listeners are told; a listener may add or remove one.
        std::recursive_mutex lock;
        std::vector<Callback<bool>> listeners;
        std::atomic<bool> _rewardedVideoAvailable = false;
    };

private:
    struct Shared {
        Event<> onAnyAdClosed;
        Event<> onBannerHidden;
        std::shared_ptr<Availability> availability = std::make_shared<Availability>();
        bool isShowingVideoAd = false;
    };

    static PerRun<Shared> shared;
    bool _initialized = false;

public:
    std::string iosGameId;
    std::string AndroidGameId;

private:
    /// In real seconds since the start.
    float lastVideoRewardShowTime = 0;
    std::string gameId;

public:
    bool testMode = true;
    bool autoInitialize = false;
    /// Seconds from the arrival of the remote settings to the first interstitial.
    int interstitialInitialDelay = 20;
    Ad displayAd;
    Ad bannerAd;
    Ad rewardedAd;

    static void Describe(Type<AdsManager>& type);

    static Event<>& OnAnyAdClosed() { return shared->onAnyAdClosed; }
    static Event<>& OnBannerHidden() { return shared->onBannerHidden; }
    static Availability& OnVideoAvailableStateChanged() { return *shared->availability; }
    /// Stays set until a second after the game has resumed.
    static bool IsShowingVideoAd() { return shared->isShowingVideoAd; }
    static bool RewardedVideoAvailable();
    float InterstitialShowDelayAfterVideoReward() const;

    /// `onClosed` runs once, whether or not an interstitial was shown. An empty placement is the record's.
    void ShowDisplayAd(const std::string& placementID = "", Callback<> onClosed = {});

    /// `closed` runs after a video that was watched in full too, before or after `success`.
    void ShowRewardedAd(Callback<> success, Callback<> closed, const std::string& placementID);
    void ShowRewardedAd(Callback<> success, Callback<> closed, RewardedVideoName placement);

    /// A rewarded video that tells `ended` exactly once whether it paid, also when there is no manager.
    /// `grant` runs just before a true, or alone for a reward that is reported long after the close.
    static void WatchRewarded(RewardedVideoName placement, Callback<> grant, Callback<bool> ended = {});

    void ShowBannerAd(Callback<> shown = {});
    void HideBannerAd();

    /// Holds interstitials back for `interstitialInitialDelay` from now.
    void OnSettingsLoaded();

    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenPauseChanged(bool paused) override;

private:
    void MakeReferences();
    void SetupAdNetworks(const std::string& applicationKey, const std::string& userId);
    bool IsIntervalOver() const;

    Routine ShowDisplayAdWhenReady(std::string placementID);
    Routine ShowRewardedAdWhenReady(Callback<> success, Callback<> closed, std::string placementID);
    Routine ShowBannerAdWhenReady(Callback<> shown);
    Routine UpdateRewardVideoShowState();

    // What the service reports, one handler for each kind, in the service's order. All but the change of
    // availability are handed to the game's thread first.
    void BannerLoaded(const AdvertReport&);
    void BannerLoadFailed(const AdvertReport&);
    void RewardedVideoAdOpenedEvent(const AdvertReport&) {}
    void RewardedVideoAdClosedEvent(const AdvertReport&);
    static void RewardedVideoAvailabilityChangedEvent(Availability& availability, const AdvertReport& report);
    void RewardedVideoAdStartedEvent(const AdvertReport&) {}
    void RewardedVideoAdEndedEvent(const AdvertReport&) {}
    void RewardedVideoAdRewardedEvent(const AdvertReport&);
    void RewardedVideoAdShowFailedEvent(const AdvertReport&);
    void InterstitialAdReadyEvent(const AdvertReport&) {}
    void InterstitialAdLoadFailedEvent(const AdvertReport&) {}
    void InterstitialAdShowSucceededEvent(const AdvertReport&) {}
    void InterstitialAdShowFailedEvent(const AdvertReport& report);
    void InterstitialAdClickedEvent(const AdvertReport&) {}
    void InterstitialAdOpenedEvent(const AdvertReport&) {}
    void InterstitialAdClosedEvent(const AdvertReport&);

    void Reward();
    void MakeInterstitialCallbackAndCleanup();

    /// Ends the `WatchRewarded` whose request is the pending one.
    Callback<> abandonWatch;
};
