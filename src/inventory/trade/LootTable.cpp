#include "inventory/trade/LootTable.h"

#include "platform/content/Type.h"
#include "platform/core/Random.h"

namespace Tessarin::Inventory {

PerRun<Event<LootTable::LootResult>> LootTable::EVENT_LOOT;

void LootTable::Loot::Describe(Type<Loot>& type) {
    type.Field("item", &Loot::item).Field("amount", &Loot::amount).Field("weight", &Loot::weight);
}

void LootTable::Describe(Type<LootTable>& type) {
    type.Field("noDropWeight", &LootTable::noDropWeight).Field("loot", &LootTable::loot);
}

LootTable::LootResult LootTable::Get() const {
    const auto chances = [](int weight) { return static_cast<uint64_t>(std::max(weight, 0)); };
    uint64_t total = chances(noDropWeight);
    for (const Loot& entry : loot) total += chances(entry.weight);
    if (total == 0) return {};

    uint64_t roll = Random().Bits() % total;
    for (const Loot& entry : loot) {
        if (roll >= chances(entry.weight)) {
            roll -= chances(entry.weight);
            continue;
        }
        if (!entry.item.item || entry.amount <= 0) break;
        const LootResult drop{entry.item.item, entry.amount};
        EVENT_LOOT->Raise(drop);
        return drop;
    }
    return {};
}

}  // namespace Tessarin::Inventory
