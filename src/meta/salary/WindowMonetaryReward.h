#pragma once

#include "meta/salary/WeeklySalaryCashUIController.h"
#include "services/adverts/ActionShowInterstitial.h"
#include "ui/windows/WindowBase.h"

namespace Plexmoor::UI {

/// The window around the payout panel, for the salary and for other rewards.
class WindowMonetaryReward final : public WindowBase {
public:
    Ref<WeeklySalaryCashUIController> uIController;
    /// The video that multiplies the reward.
    Ref<Tessarin::Core::ActionShowInterstitial> showInterstitial;
    /// A bus event.
    std::string onWindowClosed;
    /// These run before the panel reads its amount.
    Ref<Tessarin::Actions> windowOpenActions;

    static void Describe(Type<WindowMonetaryReward>& type);

    void Open() override;
    void SetIntersitialEventName(RewardedVideoName rewardedVideoName) {
        showInterstitial->rewardedVideo = rewardedVideoName;
    }

private:
    void Closed() override;
};

}  // namespace Plexmoor::UI
