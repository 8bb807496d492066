#pragma once

#include "foundation/localization/LocalizationData.h"
#include "platform/interface/RectTransform.h"
#include "platform/interface/graphics/Text.h"
#include "scripting/lists/Actions.h"
#include "scripting/variables/VariableProperty.h"

/// Shows an amount, counts it up and pays it in bills that fly to the wallet. What has not arrived yet is
/// kept in the preferences, and is paid when the panel goes away or, after a crash, when one next appears.
class WeeklySalaryCashUIController final : public Component {
public:
    std::vector<Ref<RectTransform>> _cashIconList;
    Ref<RectTransform> _targetTransform;
    Ref<Text> _amountText;
    /// Seconds from the last bill's arrival to the end notice.
    float closeDelay = 1;
    Tessarin::VariableProperty _salaryVariable;
    Ref<Tessarin::Actions> _onEnableAction;
    /// With {0} for the amount.
    LocalizationTagId _targetKey;
    /// Chooses between the two end notices.
    bool shouldSkip = false;
    std::string prototype;
    Event<> onMoneyDispatchLvlSkip;
    Event<> onMoneyDispatchLvlComplete;

    static void Describe(Type<WeeklySalaryCashUIController>& type);

    void InitializeMonetaryTextPopulation();
    void InitializeRewardValues();
    void SetSkippableState(bool state) { shouldSkip = state; }

    /// Counts up for a second, then pays.
    void MoneyTweenText(int multiplier);
    /// A larger multiplier pays with fewer, larger bills.
    void HandleMoneyDispatch(int multiplier);
    /// Scatters the bills over `rt` and flies them in. The last also brings what the split left over.
    void DollarBillTween(Ref<RectTransform> rt, int moneySplit, int targetNumCount);
    /// Where `from` is, as an anchored position beside `to`.
    static Vec2 SwitchToRectTransform(Ref<RectTransform> from, Ref<RectTransform> to);

    void WhenEnabled() override;
    void WhenDisabled() override { Settle(); }
    void WhenQuitting() override { Settle(); }

private:
    int Total(int multiplier) const;
    void FlyBill(int index, Ref<RectTransform> area, Callback<> arrived);
    void RaiseEndNotice() const {
        (shouldSkip ? onMoneyDispatchLvlSkip : onMoneyDispatchLvlComplete).Raise();
    }
    /// Ends a payout that is under way, paying the rest at once.
    void Settle();
};
