/*
 * Turns the game's requests for banners, interstitials and rewarded videos into calls on the
 * advert service, and the service's reports back into callbacks. A request passes its format's
 * checks, and a routine then waits out the delay and loads or shows the advert. The outcome comes
 * later as a report, which goes through a table of handlers. These, mostly posted to the game's
 * thread, run the callbacks kept in that format's `Ad`. Interstitials are also spaced from
 * rewarded videos by `lastVideoRewardShowTime`. The listener has to be set before the service is
 * initialized.
 */
#include "services/adverts/AdsManager.h"

#include <array>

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
    // Real seconds, so the wait also ends while the time scale is 0. If the reward arrives within
    // it, the watch has already ended with true and `giveUp` changes nothing.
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
    // With a frequency of 3, calls 1 and 2 are refused, and call 3 passes and starts the count
    // again. A frequency of 1 lets each call through. At 0 the first test is false for a positive
    // count, so the second one has to refuse.
    if (++callCount < adFrequency || adFrequency == 0) return false;
    callCount = 0;
    return true;
}

void AdsManager::Availability::Add(Callback<bool> listener) {
    const std::scoped_lock held(lock);
    listeners.push_back(std::move(listener));
}

void AdsManager::Availability::Remove(const Callback<bool>& listener) {
    const std::scoped_lock held(lock);
    std::erase(listeners, listener);
}

void AdsManager::Availability::Set(bool value) {
    {
        // The mutex is recursive, so a listener may call `Add` or `Remove` from inside its own
        // call, while other threads wait until the whole round is over.
        const std::scoped_lock held(lock);
        // A copy, as a listener may change the list.
        const auto hearing = listeners;
        for (const auto& listener : hearing) Guarded(nullptr, [&] { listener(value); });
    }
    // Stored after the round, so a listener that calls `Get` still reads the previous value and
    // has to go by its argument.
    _rewardedVideoAvailable = value;
}

// Static, so the events, the availability and the showing flag can be reached without a manager at
// hand.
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
    // The listener goes in before the service is initialized, so that no early report is missed.
    MakeReferences();
    if (!autoInitialize) return;
    gameId = AndroidGameId;
    // The answer comes through a callback, by which time the manager may be gone, hence the test
    // of `self`. If the advertising id could not be had, the device's own id takes its place as
    // the user id.
    Device::RequestAdvertisingId([self = Ref(this)](const std::string& id, bool, const std::string& error) {
        if (self) self->SetupAdNetworks(self->gameId, error.empty() ? id : Device::UniqueId());
    });
}

void AdsManager::WhenDestroyed() {
    // The same guard as at creation: a duplicate on its way out must not clear the listener of the
    // live manager.
    if (Instance() == this) Service().SetListener({});
}

void AdsManager::WhenPauseChanged(bool paused) {
    if (_initialized) Service().SetPaused(paused);
    // An advert that covers the game pauses it, so the return to play is where the showing flag is
    // taken down, after a short wait.
    if (!paused) StartRoutine(UpdateRewardVideoShowState());
}

void AdsManager::MakeReferences() {
    using Handler = std::function<void(const AdvertReport&)>;
    using Method = void (AdsManager::*)(const AdvertReport&);
    const auto onGameThread = [self = Ref(this)](Method method) -> Handler {
        return [self, method](const AdvertReport& report) {
            // The report is copied into the posted task, as the reference is only good during the
            // service's call. The manager is tested when the task runs, since it may have been
            // destroyed in between.
            MainThread::Post([self, method, report] {
                if (self) (self.Get()->*method)(report);
            });
        };
    };
    // Runs directly on the service's thread, so it holds the shared availability and not the
    // manager, whose lifetime it then does not depend on.
    const auto availability = [availability = shared->availability](const AdvertReport& report) {
        RewardedVideoAvailabilityChangedEvent(*availability, report);
    };
    // In the order of the service's kinds of report.
    const std::array<Handler, 16> handlers = {onGameThread(&AdsManager::BannerLoaded),
                                              onGameThread(&AdsManager::BannerLoadFailed),
                                              onGameThread(&AdsManager::RewardedVideoAdOpenedEvent),
                                              onGameThread(&AdsManager::RewardedVideoAdClosedEvent),
                                              availability,
                                              onGameThread(&AdsManager::RewardedVideoAdStartedEvent),
                                              onGameThread(&AdsManager::RewardedVideoAdEndedEvent),
                                              onGameThread(&AdsManager::RewardedVideoAdRewardedEvent),
                                              onGameThread(&AdsManager::RewardedVideoAdShowFailedEvent),
                                              onGameThread(&AdsManager::InterstitialAdReadyEvent),
                                              onGameThread(&AdsManager::InterstitialAdLoadFailedEvent),
                                              onGameThread(&AdsManager::InterstitialAdShowSucceededEvent),
                                              onGameThread(&AdsManager::InterstitialAdShowFailedEvent),
                                              onGameThread(&AdsManager::InterstitialAdClickedEvent),
                                              onGameThread(&AdsManager::InterstitialAdOpenedEvent),
                                              onGameThread(&AdsManager::InterstitialAdClosedEvent)};
    // Checks only the number of handlers. Their order has to be kept by hand, because a report's
    // kind is used as the index.
    static_assert(static_cast<size_t>(AdvertReport::Kind::InterstitialClosed) + 1 == handlers.size());
    Service().SetListener(
        [handlers](const AdvertReport& report) { handlers.at(static_cast<size_t>(report.kind))(report); });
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
    // With a video at 100 s and a delay of 25 s, interstitials are held back until 125 s.
    return Time::UnscaledNow() - lastVideoRewardShowTime >= InterstitialShowDelayAfterVideoReward();
}

void AdsManager::OnSettingsLoaded() {
    // Backdates the last video so that the usual interval ends after the initial delay. With an
    // interval of 25, an initial delay of 20 and the time at 10, it stores 10 - (25 - 20) = 5, and
    // the interval is over at 30, which is 20 from now.
    lastVideoRewardShowTime = Time::UnscaledNow() - (InterstitialShowDelayAfterVideoReward() -
                                                     static_cast<float>(interstitialInitialDelay));
}

void AdsManager::ShowDisplayAd(const std::string& placementID, Callback<> onClosed) {
    // `CountCall` changes the count, so it stands last: a request refused by the validation or the
    // interval does not use up a turn. A refused request gets its callback at once, so the caller
    // can go on.
    if (!displayAd.IsAllowed() || !IsIntervalOver() || !displayAd.CountCall()) return onClosed();
    displayAd.success = std::move(onClosed);
    StartRoutine(ShowDisplayAdWhenReady(placementID.empty() ? displayAd.placementID : placementID));
}

Routine AdsManager::ShowDisplayAdWhenReady(std::string placementID) {
    if (!Device::IsOnline() || Service().IsPlacementCapped(placementID))
        co_return MakeInterstitialCallbackAndCleanup();
    // Loading starts before the delay, which gives the service that time to get an interstitial
    // ready.
    if (!Service().IsInterstitialReady()) Service().LoadInterstitial();
    co_yield WaitRealSeconds{displayAd.delay};
    // Tested again, as the load may not have finished and a rewarded video may have been shown
    // during the wait, which starts the interval anew.
    if (!Service().IsInterstitialReady() || !IsIntervalOver()) co_return MakeInterstitialCallbackAndCleanup();
    shared->isShowingVideoAd = true;
    Service().ShowInterstitial(placementID);
}

void AdsManager::MakeInterstitialCallbackAndCleanup() {
    RunOnce(displayAd.success);
}

void AdsManager::ShowRewardedAd(Callback<> success, Callback<> closed, const std::string& placementID) {
    // A refusal here runs neither callback, so a caller that waits for one has to check
    // `IsAllowed` itself, as `WatchRewarded` does.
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
    // Leaves before the callbacks are stored, so a request that is already pending keeps its own.
    if (!Device::IsOnline()) co_return closed();
    rewardedAd.success = std::move(success);
    rewardedAd.closed = std::move(closed);
    rewardedAd.analyticPlacementID = placementID;
    // Real time: callers hold the time scale at 0.
    co_yield WaitRealSeconds{rewardedAd.delay};
    if (!Service().IsRewardedVideoAvailable()) co_return rewardedAd.closed();
    // Set here and again at the close, so the interval for interstitials is counted from the end
    // of the video, however long it ran.
    lastVideoRewardShowTime = Time::UnscaledNow();
    shared->isShowingVideoAd = true;
    Service().ShowRewardedVideo(placementID.empty() ? rewardedAd.placementID : placementID);
}

void AdsManager::WatchRewarded(RewardedVideoName placement, Callback<> grant, Callback<bool> ended) {
    const Ref<AdsManager> ads = Instance();
    if (!ads || !ads->rewardedAd.IsAllowed()) return ended(false);
    // The copies of `end` share one pending callback, and the first call takes it out. Reward,
    // close, grace period and a newer watch may all try to end the watch, but only the first of
    // them is heard.
    const auto end = [pending = std::make_shared<Callback<bool>>(std::move(ended))](bool paid) {
        std::exchange(*pending, {})(paid);
    };
    const auto giveUp = Callback<>::Unowned([end] { end(false); });
    // A reward that comes after the watch has ended with false still runs `grant`; the `end(true)`
    // behind it then finds nothing left to call.
    const auto success = Callback<>::Unowned([grant, end] {
        Guarded(grant.Owner().Get(), grant);
        end(true);
    });
    const auto closed = [ads, giveUp] {
        // The close may come before the reward, so a video that was shown gets the grace period.
        // When nothing was shown and the flag is down, there is no reward to wait for and the
        // watch ends at once.
        IsShowingVideoAd() ? void(ads->StartRoutine(AfterGraceForReward(giveUp))) : giveUp();
    };
    // The new request will overwrite the stored callbacks, so the watch before it is told false
    // first. If that one has already ended, this does nothing.
    std::exchange(ads->abandonWatch, giveUp)();
    ads->ShowRewardedAd(success, {ads, closed}, placement);
}

void AdsManager::ShowBannerAd(Callback<> shown) {
    if (!bannerAd.IsAllowed()) return;
    // A banner that is already up answers at once and is not counted towards the frequency.
    if (bannerAd.alreadyLoaded) return shown();
    if (bannerAd.CountCall()) StartRoutine(ShowBannerAdWhenReady(std::move(shown)));
}

Routine AdsManager::ShowBannerAdWhenReady(Callback<> shown) {
    Service().LoadBanner(bannerAd.placementID);
    co_yield WaitSeconds{bannerAd.delay};
    // Runs when the delay is over, whether or not the banner has loaded by then; `BannerLoaded`
    // records the loading.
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

void AdsManager::BannerLoaded(const AdvertReport&) {
    bannerAd.alreadyLoaded = true;
    bannerAd.success();
}

void AdsManager::BannerLoadFailed(const AdvertReport&) {
    bannerAd.alreadyLoaded = false;
    bannerAd.closed();
}

void AdsManager::RewardedVideoAvailabilityChangedEvent(Availability& availability,
                                                       const AdvertReport& report) {
    availability.Set(report.available);
}

void AdsManager::RewardedVideoAdRewardedEvent(const AdvertReport&) {
    // `alreadyClosed` is never cleared: after one video without a reward, rewards are handed over at once.
    if (rewardedAd.alreadyClosed) return Reward();
    // The reward came before the close: it is only noted here, and `RewardedVideoAdClosedEvent`
    // hands it over.
    rewardedAd.shouldReward = true;
}

void AdsManager::RewardedVideoAdClosedEvent(const AdvertReport&) {
    lastVideoRewardShowTime = Time::UnscaledNow();
    // Taken out before `Reward` runs, so that a new request made from the success callback can
    // store its own `closed` without having it run here.
    Callback<> closed = std::exchange(rewardedAd.closed, {});
    if (rewardedAd.shouldReward) {
        Reward();
    } else {
        // `success` stays stored, so a reward reported after this close can still be paid.
        rewardedAd.alreadyClosed = true;
    }
    RunOnce(closed);
    OnAnyAdClosed().Raise();
}

void AdsManager::Reward() {
    rewardedAd.shouldReward = false;
    RunOnce(rewardedAd.success);
}

void AdsManager::RewardedVideoAdShowFailedEvent(const AdvertReport&) {
    rewardedAd.success = {};
    rewardedAd.shouldReward = false;
    // Lowered before `closed` runs, since the callback from `WatchRewarded` reads this flag to
    // choose between ending at once and waiting for a reward.
    shared->isShowingVideoAd = false;
    RunOnce(rewardedAd.closed);
    StartRoutine(UpdateRewardVideoShowState());
}

void AdsManager::InterstitialAdClosedEvent(const AdvertReport&) {
    // The next interstitial is asked for before the callback runs, so it is already loading if the
    // game soon wants another.
    Service().LoadInterstitial();
    MakeInterstitialCallbackAndCleanup();
    OnAnyAdClosed().Raise();
}

void AdsManager::InterstitialAdShowFailedEvent(const AdvertReport& report) {
    if (report.errorCode == AdvertService::NothingToShow) Service().LoadInterstitial();
    shared->isShowingVideoAd = false;
    MakeInterstitialCallbackAndCleanup();
    StartRoutine(UpdateRewardVideoShowState());
}
