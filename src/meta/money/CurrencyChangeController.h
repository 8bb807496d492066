/*
 * Mirrors the player's money in a text while the component is enabled. It subscribes to the
 * CurrencyController on enabling and leaves on disabling, and in between each change rewrites the
 * text and is then passed on as an event without an amount.
 */
#pragma once

#include "foundation/utils/StringExtensions.h"
#include "meta/money/CurrencyController.h"
#include "platform/content/Type.h"
#include "platform/interface/graphics/Text.h"

namespace Assets::Scripts::Curency {

/// Keeps a text showing the money.
class CurrencyChangeController final : public Component {
public:
    /// The one beside it, unless content names another.
    Ref<Text> _moneyText;
    // Raised once the text shows the new amount, but not for the first showing on enabling.
    Event<> onCurrencyDelta;

    static void Describe(Type<CurrencyChangeController>& type) {
        type.Field("_moneyText", &CurrencyChangeController::_moneyText)
            .Field("onCurrencyDelta", &CurrencyChangeController::onCurrencyDelta);
    }

    void WhenLoaded() override {
        if (!_moneyText) _moneyText = Owner()->Get<Text>();
        if (!_moneyText) Log::Error("Error: Missing Thing");
    }

    void WhenEnabled() override {
        CurrencyController::Instance()->OnCurrencyChanged.Add(this,
                                                              &CurrencyChangeController::OnCurrencyChanged);
        // Changes made while this was disabled went unheard, so the amount is read afresh.
        Show(CurrencyController::Instance()->CurrentMoney());
    }

    void WhenDisabled() override {
        // The instance can be null here, and then there is nothing to leave.
        if (const auto money = CurrencyController::Instance())
            money->OnCurrencyChanged.Remove(this, &CurrencyChangeController::OnCurrencyChanged);
    }

private:
    void Show(int money) const {
        _moneyText->text = "$" + Utils::StringExtensions::FormatNumberOver10K(money);
    }

    void OnCurrencyChanged(int money) {
        Show(money);
        onCurrencyDelta.Raise();
    }
};

}  // namespace Assets::Scripts::Curency
