#include "actions/Families.h"
#include "actions/services/PausingAction.h"
#include "platform/content/TypeRegistry.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/Vendor.h"
#include "scripting/lists/Actions.h"
#include "scripting/triggers/ICondition.h"
#include "scripting/variables/Properties.h"
#include "services/adverts/AdsManager.h"

namespace Tessarin::Core {

namespace {

DESCRIBED_ENUM(AdFormat, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner);

/// Shows an advert, and holds the list until a video or an interstitial is over.
class ActionShowInterstitial final : public PausingAction {
public:
    NESTED_ENUM(AdPlacement, DefaultBanner, End_Level_Winnings, Skip_Level);

    AdFormat adType = AdFormat::Interstitial;
    AdPlacement placement = AdPlacement::End_Level_Winnings;
    RewardedVideoName rewardedVideo = RewardedVideoName::Skip_Level;
    Ref<Actions> rewardActions;
    /// Runs when a video closed with no reward.
    Ref<Actions> rewardFailedActions;

    static void Describe(Type<ActionShowInterstitial>& type) {
        using A = ActionShowInterstitial;
        type.Base<PausingAction>()
            .Field("adType", &A::adType)
            .Field("placement", &A::placement)
            .Field("rewardedVideo", &A::rewardedVideo);
        type.Field("rewardActions", &A::rewardActions).Field("rewardFailedActions", &A::rewardFailedActions);
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        _ended = false;
        if (!AdsManager::Instance() || !Show(*AdsManager::Instance(), target)) _ended = true;
        while (!_ended) co_yield NextFrame{};
        Restore();
        co_yield NextAction;
    }

private:
    /// Answers whether there is something to wait for.
    bool Show(AdsManager& ads, Ref<SceneObject> target) {
        const auto reward = [this, target] {
            if (rewardActions) rewardActions->Execute(target);
        };
        if (adType == AdFormat::Banner) ads.ShowBannerAd({this, reward});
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
        const auto ended = Outliving<bool>([this, target](bool paid) {
            if (paid) return;
            Restore();
            if (rewardFailedActions) rewardFailedActions->Execute(target);
        });
        AdsManager::WatchRewarded(rewardedVideo, granted, ended);
        return true;
    }
};

class ActionHideBannerAd final : public InstantAction {
    void Run(Ref<SceneObject>) override {
        if (const auto ads = AdsManager::Instance()) ads->HideBannerAd();
    }
};

class ActionLoadInterstitial final : public InstantAction {
    void Run(Ref<SceneObject>) override { Vendor<AdvertService>()->LoadInterstitial(); }
};

/// Asking for false holds only on a device that is offline too.
class ConditionRewardVideoAvailability final : public ICondition {
public:
    BoolProperty compareTo;

    static void Describe(Type<ConditionRewardVideoAvailability>& type) {
        type.Field("compareTo", &ConditionRewardVideoAvailability::compareTo);
    }

    bool Check(Ref<SceneObject> target) override {
        const bool wanted = compareTo.GetValue(target);
        return AdsManager::RewardedVideoAvailable() == wanted && Device::IsOnline() == wanted;
    }
};

}  // namespace

void RegisterAdvertActions(TypeRegistry& types) {
    types.Add<ActionShowInterstitial, IAction>("ActionShowInterstitial");
    types.Add<ActionHideBannerAd, IAction>("ActionHideBannerAd");
    types.Add<ActionLoadInterstitial, IAction>("ActionLoadInterstitial");
    types.Add<ConditionRewardVideoAvailability, ICondition>("ConditionRewardVideoAvailability");
}

}  // namespace Tessarin::Core
