/*
 * Turns a request to pay into one of two events. The CurrencyController decides whether the money
 * suffices and takes it, so by the time OnSuccess is raised the price is already paid.
 */
#pragma once

#include "meta/money/CurrencyController.h"
#include "platform/content/Type.h"

namespace Assets::Scripts::Curency {

/// Takes a price when a bound event asks it to.
class PurchaseHandler final : public Component {
public:
    Event<> OnSuccess;
    Event<> OnFail;
    // The price when the caller passes none.
    int _purchaseCost = 0;

    static void Describe(Type<PurchaseHandler>& type) {
        using P = PurchaseHandler;
        type.Field("OnSuccess", &P::OnSuccess)
            .Field("OnFail", &P::OnFail)
            .Field("_purchaseCost", &P::_purchaseCost);
        type.Operation("TryPurchase", [](P& handler) { handler.TryPurchase(); });
        type.Operation("TryPurchase", [](P& handler, int cost) { handler.TryPurchase(cost); });
    }

    void TryPurchase() const { TryPurchase(_purchaseCost); }

    /// The cost's sign does not count.
    void TryPurchase(int purchaseCost) const {
        // 200 and -200 both cost 200. The double is needed because the lowest int has no positive
        // int.
        const int price = TruncateToInt(std::abs(static_cast<double>(purchaseCost)));
        (CurrencyController::Instance()->Substract(price) ? OnSuccess : OnFail).Raise();
    }
};

}  // namespace Assets::Scripts::Curency
