/*
 * Gives action lists control over adverts: choosing the rewarded video of the reward window,
 * hiding the banner and loading an interstitial, plus a condition on whether a rewarded video can
 * be had. The actions hold no state between runs; each passes its request straight to a window,
 * manager or service.
 */
#include "actions/Families.h"
#include "meta/salary/WindowMonetaryReward.h"
#include "platform/content/TypeRegistry.h"
#include "platform/vendors/Device.h"
#include "platform/vendors/Vendor.h"
#include "scripting/triggers/ICondition.h"
#include "scripting/variables/Properties.h"
#include "services/adverts/ActionShowInterstitial.h"
#include "ui/windows/WindowManager.h"

namespace Tessarin::Core {

namespace {

class ActionWindowMonetaryRewardSetRVPlacement final : public InstantAction {
public:
    RewardedVideoName rewardedVideoPlacementName = RewardedVideoName::DefaultRewardedVideo;

    static void Describe(Type<ActionWindowMonetaryRewardSetRVPlacement>& type) {
        type.Field("rewardedVideoPlacementName",
                   &ActionWindowMonetaryRewardSetRVPlacement::rewardedVideoPlacementName);
    }

    // Works on the window that the manager returns at this moment. Without one the name is
    // dropped, not kept for a window opened later, so the window has to come first in the list.
    void Run(Ref<SceneObject>) override {
        using namespace Plexmoor::UI;
        if (const auto window = WindowManager::GetWindow<WindowMonetaryReward>())
            window->SetIntersitialEventName(rewardedVideoPlacementName);
    }
};

class ActionHideBannerAd final : public InstantAction {
    // With no manager there is nothing to hide, and the list goes on.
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

    // The two settings are not opposites. Online with no video ready fails for true and for false
    // alike, so a list that needs "no video" cannot get it by asking for false.
    bool Check(Ref<SceneObject> target) override {
        const bool wanted = compareTo.GetValue(target);
        return AdsManager::RewardedVideoAvailable() == wanted && Device::IsOnline() == wanted;
    }
};

}  // namespace

void RegisterAdvertActions(TypeRegistry& types) {
    types.Add<ActionShowInterstitial, IAction>("ActionShowInterstitial");
    types.Add<ActionWindowMonetaryRewardSetRVPlacement, IAction>("ActionWindowMonetaryRewardSetRVPlacement");
    types.Add<ActionHideBannerAd, IAction>("ActionHideBannerAd");
    types.Add<ActionLoadInterstitial, IAction>("ActionLoadInterstitial");
    // Goes under ICondition, unlike the actions above.
    types.Add<ConditionRewardVideoAvailability, ICondition>("ConditionRewardVideoAvailability");
}

}  // namespace Tessarin::Core
