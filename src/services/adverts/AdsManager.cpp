#include "services/adverts/AdsManager.h"

#include "platform/content/Type.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/Publisher.h"
#include "platform/vendors/Vendor.h"

namespace {

AdvertService& Service() {
    return *Vendor<AdvertService>();
}

/// Clears the callback before it runs, so that it may ask for the next advert.
void RunOnce(Callback<>& callback) {
    const Callback<> taken = std::exchange(callback, {});
    Guarded(taken.Owner().Get(), taken);
}

/// Some services report the reward a moment after the close.
Routine AfterGraceForReward(Callback<> giveUp) {
    constexpr float Grace = 0.25f;
    co_yield WaitRealSeconds{Grace};
    giveUp();
}

}  // namespace

void Ad::Describe(Type<Ad>& type) {
    type.Field("placementID", &Ad::placementID).Field("analyticPlacementID", &Ad::analyticPlacementID);
    type.Field("useFrequency", &Ad::useFrequency)
        .Field("adFrequency", &Ad::adFrequency)
        .Field("delay", &Ad::delay);
    type.Field("callCount", &Ad::callCount).Field("shouldReward", &Ad::shouldReward);
    type.Field("alreadyClosed", &Ad::alreadyClosed).Field("alreadyLoaded", &Ad::alreadyLoaded);
}

bool Ad::CountCall() {
    if (!useFrequency) return true;
    if (++callCount < adFrequency || adFrequency == 0) return false;
    callCount = 0;
    return true;
}

void AdsManager::Availability::Add(std::function<void(bool)> listener) {
    const std::scoped_lock held(lock);
    listeners.push_back(std::move(listener));
}

void AdsManager::Availability::Set(bool value) {
    std::unique_lock held(lock);
    const auto hearing = listeners;
    held.unlock();
    for (const auto& listener : hearing) Guarded(nullptr, [&] { listener(value); });
    _rewardedVideoAvailable = value;
}

PerRun<AdsManager::Shared> AdsManager::shared;

void AdsManager::Describe(Type<AdsManager>& type) {
    using A = AdsManager;
    type.Field("iosGameId", &A::iosGameId)
        .Field("AndroidGameId", &A::AndroidGameId)
        .Field("testMode", &A::testMode);
    type.Field("autoInitialize", &A::autoInitialize)
        .Field("interstitialInitialDelay", &A::interstitialInitialDelay);
    type.Field("displayAd", &A::displayAd)
        .Field("bannerAd", &A::bannerAd)
        .Field("rewardedAd", &A::rewardedAd);
    type.Operation("ShowDisplayAd", [](A& ads) { ads.ShowDisplayAd(); });
    type.Operation("ShowBannerAd", [](A& ads) { ads.ShowBannerAd(); });
    type.Operation("HideBannerAd", &A::HideBannerAd).Operation("OnSettingsLoaded", &A::OnSettingsLoaded);
}

void AdsManager::WhenCreated() {
    // A second one, about to be destroyed as a duplicate, must leave the service alone.
    if (Instance() != this) return;
    MakeReferences();
    if (!autoInitialize) return;
    gameId = AndroidGameId;
    Device::RequestAdvertisingId([self = Ref(this)](const std::string& id, bool, const std::string& error) {
        if (self) self->SetupAdNetworks(self->gameId, error.empty() ? id : Device::UniqueId());
    });
}

void AdsManager::WhenDestroyed() {
    if (Instance() == this) Service().SetListener({});
}

void AdsManager::WhenPauseChanged(bool paused) {
    if (_initialized) Service().SetPaused(paused);
    if (!paused) StartRoutine(UpdateRewardVideoShowState());
}

void AdsManager::MakeReferences() {
    Service().SetListener(
        [self = Ref(this), availability = shared->availability](const AdvertReport& report) {
            if (report.kind == AdvertReport::Kind::RewardedAvailabilityChanged)
                return availability->Set(report.available);
            MainThread::Post([self, report] {
                if (self) self->Hear(report);
            });
        });
}

void AdsManager::SetupAdNetworks(const std::string& applicationKey, const std::string& userId) {
    using enum AdvertService::Unit;
    Service().Initialize(applicationKey, userId, {RewardedVideo, Interstitial, Banner});
    _initialized = true;
}

bool AdsManager::RewardedVideoAvailable() {
    return shared->availability->Get() && Device::IsOnline();
}

float AdsManager::InterstitialShowDelayAfterVideoReward() const {
    return Vendor<PublisherService>()->Remote("InterstitialsTimer", 25.0f);
}

bool AdsManager::IsIntervalOver() const {
    return Time::UnscaledNow() - lastVideoRewardShowTime >= InterstitialShowDelayAfterVideoReward();
}

void AdsManager::OnSettingsLoaded() {
    lastVideoRewardShowTime = Time::UnscaledNow() - (InterstitialShowDelayAfterVideoReward() -
                                                     static_cast<float>(interstitialInitialDelay));
}

void AdsManager::ShowDisplayAd(const std::string& placementID, Callback<> onClosed) {
    if (!displayAd.IsAllowed() || !IsIntervalOver() || !displayAd.CountCall()) return onClosed();
    displayAd.success = std::move(onClosed);
    StartRoutine(ShowDisplayAdWhenReady(placementID.empty() ? displayAd.placementID : placementID));
}

Routine AdsManager::ShowDisplayAdWhenReady(std::string placementID) {
    if (!Device::IsOnline() || Service().IsPlacementCapped(placementID))
        co_return MakeInterstitialCallbackAndCleanup();
    if (!Service().IsInterstitialReady()) Service().LoadInterstitial();
    co_yield WaitRealSeconds{displayAd.delay};
    if (!Service().IsInterstitialReady() || !IsIntervalOver()) co_return MakeInterstitialCallbackAndCleanup();
    shared->isShowingVideoAd = true;
    Service().ShowInterstitial(placementID);
}

void AdsManager::MakeInterstitialCallbackAndCleanup() {
    RunOnce(displayAd.success);
}

void AdsManager::ShowRewardedAd(Callback<> success, Callback<> closed, const std::string& placementID) {
    if (!rewardedAd.IsAllowed()) return;
    // Counted, but the frequency never holds a rewarded video back.
    if (!rewardedAd.useFrequency) ++rewardedAd.callCount;
    rewardedAd.CountCall();
    StartRoutine(ShowRewardedAdWhenReady(std::move(success), std::move(closed), placementID));
}

void AdsManager::ShowRewardedAd(Callback<> success, Callback<> closed, RewardedVideoName placement) {
    ShowRewardedAd(std::move(success), std::move(closed), EnumName(placement));
}

Routine AdsManager::ShowRewardedAdWhenReady(Callback<> success, Callback<> closed, std::string placementID) {
    if (!Device::IsOnline()) co_return closed();
    rewardedAd.success = std::move(success);
    rewardedAd.closed = std::move(closed);
    rewardedAd.analyticPlacementID = placementID;
    // Real time: callers hold the time scale at 0.
    co_yield WaitRealSeconds{rewardedAd.delay};
    if (!Service().IsRewardedVideoAvailable()) co_return rewardedAd.closed();
    lastVideoRewardShowTime = Time::UnscaledNow();
    shared->isShowingVideoAd = true;
    Service().ShowRewardedVideo(placementID.empty() ? rewardedAd.placementID : placementID);
}

void AdsManager::WatchRewarded(RewardedVideoName placement, Callback<> grant, Callback<bool> ended) {
    const Ref<AdsManager> ads = Instance();
    if (!ads || !ads->rewardedAd.IsAllowed()) return ended(false);
    const auto end = [pending = std::make_shared<Callback<bool>>(std::move(ended))](bool paid) {
        std::exchange(*pending, {})(paid);
    };
    const auto giveUp = Callback<>::Unowned([end] { end(false); });
    const auto success = Callback<>::Unowned([grant, end] {
        Guarded(grant.Owner().Get(), grant);
        end(true);
    });
    const auto closed = [ads, giveUp] {
        IsShowingVideoAd() ? void(ads->StartRoutine(AfterGraceForReward(giveUp))) : giveUp();
    };
    std::exchange(ads->abandonWatch, giveUp)();
    ads->ShowRewardedAd(success, {ads, closed}, placement);
}

void AdsManager::ShowBannerAd(Callback<> shown) {
    if (!bannerAd.IsAllowed()) return;
    if (bannerAd.alreadyLoaded) return shown();
    if (bannerAd.CountCall()) StartRoutine(ShowBannerAdWhenReady(std::move(shown)));
}

Routine AdsManager::ShowBannerAdWhenReady(Callback<> shown) {
    Service().LoadBanner(bannerAd.placementID);
    co_yield WaitSeconds{bannerAd.delay};
    shown();
}

void AdsManager::HideBannerAd() {
    Service().HideBanner();
    bannerAd.alreadyLoaded = false;
    // Again behind a report of its loading that may still be on its way.
    MainThread::Post([self = Ref(this)] {
        if (self) self->bannerAd.alreadyLoaded = false;
    });
    OnBannerHidden().Raise();
}

Routine AdsManager::UpdateRewardVideoShowState() {
    co_yield WaitSeconds{1};
    shared->isShowingVideoAd = false;
}

void AdsManager::Hear(const AdvertReport& report) {
    using enum AdvertReport::Kind;
    switch (report.kind) {
        case BannerLoaded:
        case BannerLoadFailed:
            bannerAd.alreadyLoaded = report.kind == BannerLoaded;
            return bannerAd.alreadyLoaded ? bannerAd.success() : bannerAd.closed();
        case RewardedGranted: return RewardedVideoAdRewardedEvent();
        case RewardedClosed: return RewardedVideoAdClosedEvent();
        case RewardedShowFailed: return RewardedVideoAdShowFailedEvent();
        case InterstitialClosed: return InterstitialAdClosedEvent();
        case InterstitialShowFailed: return InterstitialAdShowFailedEvent(report.errorCode);
        default: return;
    }
}

void AdsManager::RewardedVideoAdRewardedEvent() {
    // `alreadyClosed` is never cleared: after one video without a reward, rewards are handed over at once.
    if (rewardedAd.alreadyClosed) return Reward();
    rewardedAd.shouldReward = true;
}

void AdsManager::RewardedVideoAdClosedEvent() {
    lastVideoRewardShowTime = Time::UnscaledNow();
    Callback<> closed = std::exchange(rewardedAd.closed, {});
    if (rewardedAd.shouldReward) {
        Reward();
    } else {
        rewardedAd.alreadyClosed = true;
    }
    RunOnce(closed);
    OnAnyAdClosed().Raise();
}

void AdsManager::Reward() {
    rewardedAd.shouldReward = false;
    RunOnce(rewardedAd.success);
}

void AdsManager::RewardedVideoAdShowFailedEvent() {
    rewardedAd.success = {};
    rewardedAd.shouldReward = false;
    shared->isShowingVideoAd = false;
    RunOnce(rewardedAd.closed);
    StartRoutine(UpdateRewardVideoShowState());
}

void AdsManager::InterstitialAdClosedEvent() {
    Service().LoadInterstitial();
    MakeInterstitialCallbackAndCleanup();
    OnAnyAdClosed().Raise();
}

void AdsManager::InterstitialAdShowFailedEvent(int errorCode) {
    if (errorCode == AdvertService::NothingToShow) Service().LoadInterstitial();
    shared->isShowingVideoAd = false;
    MakeInterstitialCallbackAndCleanup();
    StartRoutine(UpdateRewardVideoShowState());
}
