/*
 * Makes one weighted draw and tells listeners of a drop. The chance of nothing and the loot
 * entries become candidates, and a roll below the sum of their weights is walked down the list
 * until it falls inside one. Listeners are shared by all tables and hear only of draws that give
 * an item.
 */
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
    struct Candidate {
        /// None for the chance of nothing.
        const Loot* entry;
        uint64_t weight;
    };
    // A weight below 0 gives no chance, rather than taking from the others'.
    const auto chances = [](int weight) { return static_cast<uint64_t>(std::max(weight, 0)); };
    std::vector<Candidate> candidates;
    uint64_t total = 0;
    if (noDropWeight > 0) {
        candidates.push_back({nullptr, chances(noDropWeight)});
        total = chances(noDropWeight);
    }
    for (const Loot& entry : loot) {
        candidates.push_back({&entry, chances(entry.weight)});
        total += chances(entry.weight);
    }
    std::ranges::stable_sort(candidates, std::ranges::greater(), &Candidate::weight);
    // Must come before the modulo below, which would divide by zero when nothing has a chance.
    if (total == 0) return {};

    // With weights 5, 3 and 2 the total is 10: a roll of 6 passes the 5, becomes 1 and falls
    // inside the 3.
    uint64_t roll = Random().Bits() % total;
    for (const Candidate& candidate : candidates) {
        if (roll >= candidate.weight) {
            roll -= candidate.weight;
            continue;
        }
        const Loot* entry = candidate.entry;
        // An entry without an item or an amount still takes its share of the rolls, but gives
        // nothing and raises no event.
        if (!entry || !entry->item.item || entry->amount <= 0) break;
        const LootResult drop{entry->item.item, entry->amount};
        EVENT_LOOT->Raise(drop);
        return drop;
    }
    return {};
}

}  // namespace Tessarin::Inventory
