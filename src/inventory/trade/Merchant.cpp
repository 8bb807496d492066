/*
 * Turns an item's price and a merchant's factors into whole coins. Both prices go through one
 * helper, which reads the factor for the marked player at the time of the call, so a price can
 * change between two calls if the property does.
 */
#include "inventory/trade/Merchant.h"

#include "platform/content/Type.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Inventory {

namespace {

// Rounds towards negative infinity: 0.8 of 3 is 2.4 and gives 2, while 0.8 of -3 gives -3.
int64_t Share(const NumberProperty& percent, int64_t total) {
    constexpr int64_t ExactAsFloat = 1 << 24;
    constexpr double BeyondAnyPurse = 1e15;
    const float factor = percent.GetValue(HookPlayer::Marked());
    // In single precision 0.7 of 10 is 7, as its author meant; in double it falls just short.
    const double share = std::abs(total) <= ExactAsFloat ? factor * static_cast<float>(total)
                                                         : factor * static_cast<double>(total);
    // Converting NaN or a value beyond 64 bits to an integer is undefined, so NaN counts as 0 and
    // the rest is clamped before the cast.
    return std::isnan(share)
               ? 0
               : static_cast<int64_t>(std::floor(Clamp(share, -BeyondAnyPurse, BeyondAnyPurse)));
}

}  // namespace

void Merchant::Ware::Describe(Type<Ware>& type) {
    type.Field("item", &Ware::item)
        .Field("limitAmount", &Ware::limitAmount)
        .Field("maxAmount", &Ware::maxAmount);
}

void Merchant::Warehouse::Describe(Type<Warehouse>& type) {
    type.Field("wares", &Warehouse::wares);
}

void Merchant::Describe(Type<Merchant>& type) {
    type.Field("uuid", &Merchant::uuid)
        .Field("title", &Merchant::title)
        .Field("description", &Merchant::description)
        .Field("merchantUI", &Merchant::merchantUI)
        .Field("warehouse", &Merchant::warehouse)
        .Field("purchasePercent", &Merchant::purchasePercent)
        .Field("sellPercent", &Merchant::sellPercent);
}

int64_t Merchant::Asks(const Item& item, int amount) const {
    // The amount is widened first, so that a large order is multiplied in 64 bits.
    return Share(purchasePercent, int64_t{amount} * item.price);
}

int64_t Merchant::Pays(const Item& item, int amount) const {
    return Share(sellPercent, int64_t{amount} * item.price);
}

}  // namespace Tessarin::Inventory
