#pragma once

#include "foundation/kit/LazySingleton.h"
#include "foundation/localization/LocalizationData.h"
#include "platform/interface/graphics/Text.h"

/// The panel that the popup borrows to show what was earned.
class OfflineEarningsUI final : public Component {
public:
    Ref<Text> emergenciesAttendedCountText;
    Ref<Text> rewardAmountText;

    static void Describe(Type<OfflineEarningsUI>& type);

    void SetData(int rewardAmount, int emergenciesAttended) const;
};

/// Offers a share of the salary for the absence that the `AbsenceRecorder` holds. While it is disabled, the
/// offer waits.
class OfflineEarningsManager final : public Wendrel::LazySingleton<OfflineEarningsManager> {
public:
    int showAfterLevel = 8;
    // In seconds: the absence that pays in full, and the shortest that pays.
    int maxOffLineTime = 21600;
    int minOfflineTime = 300;
    float rewardBaseSalaryMultiplier = 0.5f;
    float dispatchesPerWeekBaseMultiplier = 0.5f;
    LocalizationTagId offlineEarningsTitleTag;
    Ref<OfflineEarningsUI> offlineEarningsPanel;

    static void Describe(Type<OfflineEarningsManager>& type);

    void CheckIfShouldShowReward();
    void ShowPopup(double suspendElapsedTime);
    int GetCurrentReward(double elapsed) const;
    int GetEmergenciesAttended(double elapsed) const;
    void GiveReward(int rewardMoney);
    /// Twice the reward. A video that is not watched leaves the popup open.
    void GiveRewardWithRV(int reward);

    void WhenCreated() override;
    void WhenEnabled() override { CheckSoon(); }
    void WhenDestroyed() override;

private:
    float TimeShare(double elapsed) const;
    void CheckSoon();
    Routine CheckWhenFree();
    void CloseOffer(int money);

    RoutineHandle check;
    /// A video's reward may come after the plain one was claimed.
    bool offerPaid = false;
};
