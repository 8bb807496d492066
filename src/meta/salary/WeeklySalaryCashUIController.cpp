/*
 * Moves money from a variable into the wallet and keeps a record of the part not yet delivered.
 * MoneyTweenText counts the text up, then HandleMoneyDispatch splits the total into bills, and
 * each bill that lands pays its part and lowers the stored debt by the same sum. That debt, under
 * one preferences key, is the state the steps share. Both entry points call Settle before they
 * store a new debt, because the new figure would otherwise overwrite what an interrupted payout
 * still owes.
 */
#include "meta/salary/WeeklySalaryCashUIController.h"

#include "meta/money/CurrencyController.h"
#include "meta/money/SalaryManager.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"

using Panel = WeeklySalaryCashUIController;

namespace {

constexpr const char* OwedKey = "PayoutOwed";

int Owed() {
    return Preferences::GetInt(OwedKey);
}

// A debt of zero or less removes the key, so a finished payout leaves nothing for Settle to pay.
void SetOwed(int money) {
    money > 0 ? Preferences::SetInt(OwedKey, money) : Preferences::DeleteKey(OwedKey);
}

// Wallet and debt change together: with 100 owed, a bill of 16 leaves 84 for the other bills or
// for Settle.
void Pay(int money) {
    CurrencyController::Instance()->Add(money);
    SetOwed(Owed() - money);
}

}  // namespace

void Panel::Describe(Type<Panel>& type) {
    type.Field("_cashIconList", &Panel::_cashIconList).Field("_targetTransform", &Panel::_targetTransform);
    type.Field("_amountText", &Panel::_amountText).Field("closeDelay", &Panel::closeDelay);
    type.Field("_salaryVariable", &Panel::_salaryVariable).Field("_onEnableAction", &Panel::_onEnableAction);
    type.Field("_targetKey", &Panel::_targetKey)
        .Field("shouldSkip", &Panel::shouldSkip)
        .Field("_Prototype", &Panel::prototype);
    type.Field("onMoneyDispatchLvlSkip", &Panel::onMoneyDispatchLvlSkip)
        .Field("onMoneyDispatchLvlComplete", &Panel::onMoneyDispatchLvlComplete);
    type.Operation("InitializeMonetaryTextPopulation", &Panel::InitializeMonetaryTextPopulation);
    type.Operation("InitializeRewardValues", &Panel::InitializeRewardValues)
        .Operation("SetSkippableState", &Panel::SetSkippableState);
    type.Operation("MoneyTweenText", &Panel::MoneyTweenText)
        .Operation("HandleMoneyDispatch", &Panel::HandleMoneyDispatch);
}

void Panel::WhenEnabled() {
    Settle();
    InitializeMonetaryTextPopulation();
}

void Panel::InitializeMonetaryTextPopulation() {
    // This comes before the text is filled, so that the text shows whatever amount the manager has
    // put in the variable.
    if (const auto salary = SalaryManager::Instance()) salary->PopulateMonetaryReward();
    InitializeRewardValues();
}

void Panel::InitializeRewardValues() {
    prototype = _targetKey.LocalizedText();
    _amountText->text = Format(prototype, _salaryVariable.GetNumber(nullptr));
}

int Panel::Total(int multiplier) const {
    return FloorToInt(static_cast<double>(_salaryVariable.GetNumber(nullptr)) * multiplier);
}

void Panel::MoneyTweenText(int multiplier) {
    Settle();
    // The whole multiplied sum is owed before the count starts, so closing the panel during that
    // second still pays it.
    SetOwed(Total(multiplier));
    prototype = _targetKey.LocalizedText();
    const int reward = Total(1);
    const auto show = [this](int amount) { _amountText->text = Format(prototype, amount); };
    const auto dispatch = [this, multiplier] {
        // The dispatch takes the debt over.
        SetOwed(0);
        // This call settles first. Had the debt not been cleared, Settle would pay the total and
        // the bills would then pay it again.
        HandleMoneyDispatch(multiplier);
    };
    Tweens::Between(this, reward, TruncateToInt(static_cast<double>(reward) * multiplier), 1, show)
        .OnComplete({this, dispatch});
}

void Panel::HandleMoneyDispatch(int multiplier) {
    Settle();
    const int total = Total(multiplier);
    // With 12 bills, a salary of 50 and a multiplier of 2, six bills carry 16 each out of 100. The
    // outer limit keeps the count at one when there are no bills, so the division below never
    // meets zero.
    const int count = std::max(static_cast<int>(_cashIconList.size()) / std::max(multiplier, 1), 1);
    SetOwed(total);
    DollarBillTween(Owner()->Get<RectTransform>(), total / count, count);
}

void Panel::DollarBillTween(Ref<RectTransform> rt, int moneySplit, int targetNumCount) {
    // Taken before the loop, since a part paid inside it already lowers the debt. In the example
    // of 100 in six parts of 16, it is 4 and the last part is 20.
    const int remainder =
        std::max(TruncateToInt(Owed() - static_cast<double>(moneySplit) * targetNumCount), 0);
    for (int i = 0; i < targetNumCount; ++i) {
        const auto arrived = [=, this, last = i == targetNumCount - 1] {
            Pay(last ? moneySplit + remainder : moneySplit);
            if (last) Tweens::DelayedCall(closeDelay, {this, &Panel::RaiseEndNotice});
        };
        // Money that has no bill to carry it is still paid.
        i < std::ssize(_cashIconList) ? FlyBill(i, rt, {this, arrived}) : arrived();
    }
}

void Panel::FlyBill(int index, Ref<RectTransform> area, Callback<> arrived) {
    const Ref<RectTransform> bill = _cashIconList[index];
    const Vec2 scattered = area->LocalRect().At({Random().Fraction(), Random().Fraction()});
    bill->Owner()->SetActive(true);
    bill->SetAnchoredPosition({0, 0});

    // The callbacks run long after this method has returned, so they hold the bill and the arrival
    // by value.
    const auto land = [bill, arrived] {
        arrived();
        bill->Owner()->SetActive(false);
    };
    const auto fly = [=, this] {
        // The target is worked out when the bill sets off, not when it was scattered, so a wallet
        // that has moved meanwhile is still met.
        Tweens::AnchoredMove(bill, SwitchToRectTransform(_targetTransform, area), 0.6f)
            .SetDelay(0.1325f)
            .SetEase(Ease::SineIn)
            .OnComplete({this, land});
    };
    const auto punch = [=, this] {
        Tweens::PunchScale(bill->Owner(), Vec3(1.2f), 0.25f, 6, 1).SetDelay(0.1f).OnComplete({this, fly});
    };
    // The duration grows with the index, which spreads the bills out: bill 5 takes 0.6 seconds
    // plus 0.1 to 0.25.
    Tweens::AnchoredMove(bill, scattered, static_cast<float>(index) * 0.12f + Random().Range(0.1f, 0.25f))
        .SetEase(Ease::CircIn)
        .OnComplete({this, punch});
}

Vec2 Panel::SwitchToRectTransform(Ref<RectTransform> from, Ref<RectTransform> to) {
    // When the screen point has no local counterpart, the result is the anchored position of `to`
    // itself.
    return to->AnchoredPosition() + to->ScreenToLocal(Vec2(from->Owner()->Position())).value_or(Vec2(0));
}

void Panel::Settle() {
    Tweens::Kill(this);
    for (const Ref<RectTransform> bill : _cashIconList) {
        if (!bill || !Tweens::IsTweening(bill->Owner())) continue;
        Tweens::Kill(bill->Owner());
        // A bill stopped in the middle of its punch would otherwise keep the odd scale for the
        // next payout.
        bill->Owner()->SetLocalScale(Vec3(1));
        bill->Owner()->SetActive(false);
    }
    // Paid after the tweens are stopped, so that no landing bill pays the same money. Without a
    // wallet, as may happen on quitting, the debt stays stored for the next time the panel is
    // enabled.
    if (Owed() > 0 && CurrencyController::Instance()) Pay(Owed());
}
