/*
 * Offers the player money for the time spent away. A session start begins a routine that waits
 * until a popup can be shown, then takes the pending absence from the recorder and, if it is long
 * enough and the level high enough, opens the offer. The same share of the absence scales both the
 * reward and the number of emergencies shown. The popup's two buttons, one plain and one with a
 * video that doubles the money, meet in CloseOffer, which pays an offer once.
 */
#include "meta/salary/OfflineEarningsManager.h"

#include "foundation/Constants.h"
#include "foundation/events/EventManager.h"
#include "foundation/utils/MathUtils.h"
#include "foundation/utils/StringExtensions.h"
#include "meta/money/CurrencyController.h"
#include "meta/money/SalaryManager.h"
#include "meta/salary/AbsenceRecorder.h"
#include "meta/stores/DispatchData.h"
#include "ui/popup/WindowPopup.h"
#include "ui/windows/WindowManager.h"

using Plexmoor::UI::WindowManager;
using Manager = OfflineEarningsManager;

void OfflineEarningsUI::Describe(Type<OfflineEarningsUI>& type) {
    using U = OfflineEarningsUI;
    type.Field("emergenciesAttendedCountText", &U::emergenciesAttendedCountText)
        .Field("rewardAmountText", &U::rewardAmountText);
    type.Operation("SetData", &U::SetData);
}

void OfflineEarningsUI::SetData(int rewardAmount, int emergenciesAttended) const {
    emergenciesAttendedCountText->text = std::to_string(emergenciesAttended);
    rewardAmountText->text = "$ " + Utils::StringExtensions::FormatNumber(rewardAmount);
}

void Manager::Describe(Type<Manager>& type) {
    type.Field("showAfterLevel", &Manager::showAfterLevel)
        .Field("maxOffLineTime", &Manager::maxOffLineTime)
        .Field("minOfflineTime", &Manager::minOfflineTime);
    type.Field("rewardBaseSalaryMultiplier", &Manager::rewardBaseSalaryMultiplier)
        .Field("dispatchesPerWeekBaseMultiplier", &Manager::dispatchesPerWeekBaseMultiplier);
    type.Field("offlineEarningsTitleTag", &Manager::offlineEarningsTitleTag)
        .Field("offlineEarningsPanel", &Manager::offlineEarningsPanel);
    type.Operation("CheckIfShouldShowReward", &Manager::CheckIfShouldShowReward)
        .Operation("ShowPopup", &Manager::ShowPopup);
    type.Operation("GetCurrentReward", &Manager::GetCurrentReward)
        .Operation("GetEmergenciesAttended", &Manager::GetEmergenciesAttended);
    type.Operation("GiveReward", &Manager::GiveReward)
        .Operation("GiveRewardWithRV", &Manager::GiveRewardWithRV);
}

void Manager::WhenCreated() {
    EventManager::Instance()->RegisterForEvent(EventManager::Events::OnSessionStartEvent,
                                               {this, &Manager::CheckSoon});
}

void Manager::WhenDestroyed() {
    EventManager::UnRegisterForEvent(EventManager::Events::OnSessionStartEvent, {this, &Manager::CheckSoon});
}

void Manager::CheckSoon() {
    // One waiting routine is enough: the recorder keeps the longest absence, and the routine takes
    // it when the wait ends. A second session start during the wait therefore needs no routine of
    // its own.
    if (IsRunning() && !check.IsRunning()) check = StartRoutine(CheckWhenFree());
}

Routine Manager::CheckWhenFree() {
    const auto isFree = [this] {
        const auto popup = WindowManager::GetWindow<WindowPopup>();
        // The popup window is shared, so its alpha has to be down to 0 before this offer may use
        // it. While this component is disabled the routine goes on waiting.
        return IsEnabled() && WindowManager::IsReady() && !AdsManager::IsShowingVideoAd() && popup &&
               popup->canvasGroup->alpha <= 0;
    };
    // The first frame lets the recorder hear the same event.
    do co_yield NextFrame{};
    while (!isFree());
    CheckIfShouldShowReward();
}

void Manager::CheckIfShouldShowReward() {
    // Returns before Take, since taking deletes the record; the absence stays pending for a later
    // check.
    if (AdsManager::IsShowingVideoAd()) return;
    const double elapsed = AbsenceRecorder::Take();
    // By now the absence has been used up, whether or not it qualifies. One that is too short, or
    // that comes before the required level, is not offered later.
    if (elapsed >= minOfflineTime && LevelsManager::CurrentLevel() >= showAfterLevel) ShowPopup(elapsed);
}

// Gives 0 at the minimum time and 1 from the maximum on. With limits of 600 and 4200, an absence
// of 2400 gives 0.5, and one of 9000 still gives 1.
float Manager::TimeShare(double elapsed) const {
    return Clamp01(InverseLerp(static_cast<float>(minOfflineTime), static_cast<float>(maxOffLineTime),
                               static_cast<float>(elapsed)));
}

int Manager::GetCurrentReward(double elapsed) const {
    const auto salary = static_cast<float>(SalaryManager::Instance()->CurrentSalary());
    // The product is cut to a whole number before it is rounded. A multiplier of 2, a salary of
    // 1000 and a share of 0.5 pass 1000 to RoundToValue.
    return Utils::MathUtils::RoundToValue(
        TruncateToInt(rewardBaseSalaryMultiplier * salary * TimeShare(elapsed)), 5);
}

int Manager::GetEmergenciesAttended(double elapsed) const {
    const auto perWeek = static_cast<float>(DispatchData::Instance()->DispatchesPerWeek());
    // Near the minimum time the product can fall below 1, so the count is held at 1 or more: 8
    // dispatches per week with a multiplier of 1 and a share of 0.1 give 0.8, which floors to 0
    // and is shown as 1.
    return std::max(FloorToInt(dispatchesPerWeekBaseMultiplier * perWeek * TimeShare(elapsed)), 1);
}

void Manager::ShowPopup(double suspendElapsedTime) {
    // Worked out once and captured by value in both button actions, so the payment matches the
    // panel even if the salary changes while the offer is open.
    const int reward = GetCurrentReward(suspendElapsedTime);
    offlineEarningsPanel->SetData(reward, GetEmergenciesAttended(suspendElapsedTime));
    // Cleared for each new offer. If it stayed set from the last one, CloseOffer would return at
    // once, with neither a payment nor a closed popup.
    offerPaid = false;

    PopupData offer;
    // Without a close button, the offer is left to the two buttons below.
    offer.showCloseButton = false;
    offer.titleSettings.text = offlineEarningsTitleTag.LocalizedText();
    offer.titleSettings.fontType = FontType::RoundedSemiBold;
    offer.titleSettings.textAnchor = Alignment::Center;
    offer.titleBackgroundColor = Constants::Colors::BlueTitleBackground;
    offer.imageSettings.imageBGHeight = 0;
    offer.additionalContent = {offlineEarningsPanel->Owner()->Get<RectTransform>()};
    offer.additionalContentPlacement = PopupData::AdditionalContentPlacement::Middle;
    // The preset replaces the whole settings object, so the text and the action have to be set
    // after it. The same holds for the second button.
    offer.button1Settings = PopupButton::Settings::YellowClaimButton();
    offer.button1Settings.text = LocalizationTagId{"button.get.text"}.LocalizedText();
    offer.button1Settings.action = {this, [this, reward] { CloseOffer(reward); }};
    offer.button2Settings = PopupButton::Settings::GreenGet3XButtonWithAd();
    offer.button2Settings.text = LocalizationTagId{"button.double.text"}.LocalizedText();
    offer.button2Settings.action = {this, [this, reward] { GiveRewardWithRV(reward); }};
    WindowManager::Open<WindowPopup>()->Init(offer);
}

// Pays without looking at offerPaid. The popup's buttons come here through CloseOffer, which has
// that guard.
void Manager::GiveReward(int rewardMoney) {
    CurrencyController::Instance()->Add(rewardMoney);
}

void Manager::GiveRewardWithRV(int reward) {
    // Nothing is paid until the callback runs. The offer stays unpaid up to then, so a plain claim
    // made in the meantime counts and the callback then does nothing. A reward of 375 becomes 750
    // here.
    AdsManager::WatchRewarded(RewardedVideoName::Double_Offline_Earnings,
                              {this, [this, reward] { CloseOffer(TruncateToInt(2.0 * reward)); }});
}

void Manager::CloseOffer(int money) {
    // The flag is set in the same step that tests it, so the first call pays and closes, and a
    // second click or a late video callback returns here.
    if (std::exchange(offerPaid, true)) return;
    GiveReward(money);
    WindowManager::Close<WindowPopup>();
}
