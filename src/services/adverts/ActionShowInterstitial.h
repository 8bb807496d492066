#pragma once

#include "scripting/lists/Actions.h"
#include "services/adverts/AdsManager.h"
#include "services/adverts/PausingAction.h"

namespace Tessarin::Core {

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

    static void Describe(Type<ActionShowInterstitial>& type);

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override;

private:
    /// Answers whether there is something to wait for.
    bool Show(AdsManager& ads, Ref<SceneObject> target);
    /// Ends the wait only after the announcement.
    void Restore();

    bool ended = false;
};

}  // namespace Tessarin::Core
