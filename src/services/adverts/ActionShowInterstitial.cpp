/*
 * Shows an advert and holds the action sequence until it is over. Execute starts it through Show
 * and then waits frame by frame for ended, which the advert callbacks set by way of Restore. A
 * banner or a missing manager does not hold the sequence.
 */
#include "services/adverts/ActionShowInterstitial.h"

#include "platform/content/Type.h"

namespace Tessarin::Core {

void ActionShowInterstitial::Describe(Type<ActionShowInterstitial>& type) {
    using A = ActionShowInterstitial;
    type.Base<PausingAction>()
        .Field("adType", &A::adType)
        .Field("placement", &A::placement)
        .Field("rewardedVideo", &A::rewardedVideo);
    type.Field("rewardActions", &A::rewardActions).Field("rewardFailedActions", &A::rewardFailedActions);
}

Routine ActionShowInterstitial::Execute(Ref<SceneObject> target, ActionArray, int) {
    // The flag outlives a run, so without this a second run would not wait.
    ended = false;
    if (!AdsManager::Instance() || !Show(*AdsManager::Instance(), target)) ended = true;
    while (!ended) co_yield NextFrame{};
    // Restore has already run when a callback ended the wait, so it has to tolerate a second call.
    Restore();
    co_yield NextAction;
}

void ActionShowInterstitial::Restore() {
    ResumePlay();
    AnnounceResume();
    ended = true;
}

bool ActionShowInterstitial::Show(AdsManager& ads, Ref<SceneObject> target) {
    const auto reward = [this, target] {
        if (rewardActions) rewardActions->Execute(target);
    };
    if (adType == AdFormat::Banner) ads.ShowBannerAd({this, reward});
    // A banner has been requested by now and returns false too, so play is not paused for it.
    if (adType != AdFormat::RewardedVideo && adType != AdFormat::Interstitial) return false;

    PausePlay();
    if (adType == AdFormat::Interstitial) {
        ads.ShowDisplayAd(EnumName(placement), Outliving([this] { Restore(); }));
        return true;
    }
    const auto granted = Outliving([this, reward] {
        Restore();
        reward();
    });
    const auto closed = Outliving<bool>([this, target](bool paid) {
        // A paid close is left to granted, which restores play and gives the reward.
        if (paid) return;
        Restore();
        if (rewardFailedActions) rewardFailedActions->Execute(target);
    });
    AdsManager::WatchRewarded(rewardedVideo, granted, closed);
    return true;
}

}  // namespace Tessarin::Core
