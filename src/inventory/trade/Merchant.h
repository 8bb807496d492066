#pragma once

#include "inventory/items/Item.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Inventory {

/// Someone who sells wares and buys the player's items. The `MerchantManager` keeps the stock.
class Merchant final : public DataAsset {
public:
    struct Ware {
        static void Describe(Type<Ware>& type);

        ItemHolder item;
        bool limitAmount = false;
        int maxAmount = 10;
    };

    struct Warehouse {
        static void Describe(Type<Warehouse>& type);

        std::vector<Ware> wares;
    };

    static void Describe(Type<Merchant>& type);

    /// The coins for that many units, rounded down.
    int64_t Asks(const Item& item, int amount = 1) const;
    int64_t Pays(const Item& item, int amount = 1) const;

    std::string uuid;
    std::string title;
    std::string description;
    Ref<SceneObject> merchantUI;
    Warehouse warehouse;
    /// Factors on an item's price, when the player buys and when the player sells.
    NumberProperty purchasePercent{1};
    NumberProperty sellPercent{0.8f};
};

}  // namespace Tessarin::Inventory
