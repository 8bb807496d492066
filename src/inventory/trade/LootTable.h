#pragma once

#include "inventory/items/Item.h"

namespace Tessarin::Inventory {

/// Rolls one of its entries, or nothing, each with the chance of its weight among all.
class LootTable final : public DataAsset {
public:
    struct Loot {
        static void Describe(Type<Loot>& type);

        ItemHolder item;
        int amount = 1;
        int weight = 1;
    };

    struct LootResult {
        Ref<Item> item;
        int amount = 0;
    };

    static void Describe(Type<LootTable>& type);

    /// A listener hears every table's drops.
    static void AddListener(Callback<LootResult> listener) { EVENT_LOOT->Add(std::move(listener)); }
    static void RemoveListener(const Callback<LootResult>& listener) { EVENT_LOOT->Remove(listener); }

    LootResult Get() const;

    int noDropWeight = 0;
    std::vector<Loot> loot;

private:
    static PerRun<Event<LootResult>> EVENT_LOOT;
};

}  // namespace Tessarin::Inventory
