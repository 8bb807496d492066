/*
 * Opens a rewarded video offer when the button is clicked, and on the grant adds the money and
 * raises onRewarded. The amount is worked out once, as the popup opens, and the same number is
 * shown and paid.
 */
#include "meta/salary/ButtonOpenPopupUIFreeCoins.h"

#include "foundation/localization/LocalizationData.h"
#include "meta/money/CurrencyController.h"
#include "meta/money/SalaryManager.h"
#include "ui/popup/WindowPopup.h"

namespace Game::Scripts::UI {

void ButtonOpenPopupUIFreeCoins::Describe(Type<ButtonOpenPopupUIFreeCoins>& type) {
    using B = ButtonOpenPopupUIFreeCoins;
    type.Field("_button", &B::_button)
        .Field("_percentOfSalary", &B::_percentOfSalary)
        .Field("onRewarded", &B::onRewarded);
    type.Operation("OpenPopup", &B::OpenPopup);
}

void ButtonOpenPopupUIFreeCoins::WhenCreated() {
    if (!_button) _button = Owner()->Get<Button>();
    // Removes whatever was attached to the button before, so a click runs OpenPopup alone.
    _button->onClick.RemoveAllListeners();
    _button->onClick.Add(this, &ButtonOpenPopupUIFreeCoins::OpenPopup);
}

void ButtonOpenPopupUIFreeCoins::OpenPopup() {
    // Rounded down to whole money: 0.3 of a salary of 1255 is 376.5, which offers 376.
    const int amount =
        FloorToInt(_percentOfSalary * static_cast<float>(SalaryManager::Instance()->CurrentSalary()));
    PopupData offer = WindowPopup::RewardedVideoOffer(
        LocalizationTagId{"freecoins.title.text"}.LocalizedText(), fmt::format("${0}", amount),
        LocalizationTagId{"button.get.text"}.LocalizedText(), "Cash_Copy");
    offer.middleDescriptionSettings.fontSize = 60;
    offer.imageSettings.imageColor = Color::White();
    // The amount is captured by value, so a salary change while the popup is open does not alter
    // the payment. The money is added before the event is raised, so listeners run after the
    // payment.
    const auto grant = [this, amount] {
        CurrencyController::Instance()->Add(amount);
        onRewarded.Raise();
    };
    WindowPopup::ShowRewardedVideoPopup(offer, RewardedVideoName::Free_Money, {this, grant});
}

}  // namespace Game::Scripts::UI
