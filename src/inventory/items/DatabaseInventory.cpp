/*
 * Describes the fields of the item database, loads it, searches its items and checks its
 * catalogue. Load fetches the database on first use and hands out the same one afterwards, and
 * Settings goes through it as well. WhenLoaded throws at the first entry that breaks a rule, which
 * lets other code take an id as naming one item and a pair of ids as naming at most one recipe.
 */
#include "inventory/items/DatabaseInventory.h"

#include <set>

#include "platform/text/Culture.h"

namespace Tessarin::Inventory {

void DatabaseInventory::InventoryCatalogue::Describe(Type<InventoryCatalogue>& type) {
    type.Field("items", &InventoryCatalogue::items)
        .Field("recipes", &InventoryCatalogue::recipes)
        .Field("itemTypes", &InventoryCatalogue::itemTypes);
}

void DatabaseInventory::InventorySettings::Describe(Type<InventorySettings>& type) {
    type.Field("merchantUITemplate", &InventorySettings::merchantUITemplate)
        .Field("containerUITemplate", &InventorySettings::containerUITemplate)
        .Field("inventoryUITemplate", &InventorySettings::inventoryUITemplate)
        .Field("onDragGrabItem", &InventorySettings::onDragGrabItem)
        .Field("saveInventory", &InventorySettings::saveInventory)
        .Field("cursorDrag", &InventorySettings::cursorDrag)
        .Field("cursorDragHotspot", &InventorySettings::cursorDragHotspot)
        .Field("pauseTimeOnUI", &InventorySettings::pauseTimeOnUI)
        .Field("canDropItems", &InventorySettings::canDropItems)
        .Field("dropItemMaxDistance", &InventorySettings::dropItemMaxDistance)
        .Field("limitInventoryWeight", &InventorySettings::limitInventoryWeight)
        .Field("maxInventoryWeight", &InventorySettings::maxInventoryWeight);
}

void DatabaseInventory::Describe(Type<DatabaseInventory>& type) {
    type.Field("inventoryCatalogue", &DatabaseInventory::inventoryCatalogue)
        .Field("inventorySettings", &DatabaseInventory::inventorySettings);
}

Ref<DatabaseInventory> DatabaseInventory::Load() {
    static PerRun<Ref<DatabaseInventory>> loaded;
    // LoadDatabase is called only while the holder is empty, so repeated calls cost little more
    // than a check.
    if (!*loaded) *loaded = LoadDatabase<DatabaseInventory>();
    return *loaded;
}

std::vector<int> DatabaseInventory::GetItemSuggestions(std::string_view hint) const {
    const Culture& culture = Culture::Current();
    // The hint is lowered once, when the lambda is made, and each text at its comparison, both by
    // the current culture's rules. An empty hint is found in any text, so it matches each item.
    const auto mentions = [&, wanted = culture.ToLower(hint)](const Localization::LocString& text) {
        return culture.ToLower(text.content).find(wanted) != std::string::npos;
    };
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(inventoryCatalogue.items); ++i) {
        const Ref<Item> item = inventoryCatalogue.items[i];
        // The position in the catalogue is kept, not the uuid. Skipped entries still count, so the
        // results index `items` directly.
        if (item && (mentions(item->itemName) || mentions(item->itemDescription))) positions.push_back(i);
    }
    return positions;
}

// Gives 32 names, one for each slot of the fixed array. Name i belongs to type i, and so to bit i
// of a type mask; types without a name keep their place.
std::vector<std::string> DatabaseInventory::GetItemTypesNames() const {
    std::vector<std::string> names;
    names.reserve(inventoryCatalogue.itemTypes.size());
    for (const ItemType& type : inventoryCatalogue.itemTypes) names.push_back(type.name.GetText());
    return names;
}

std::vector<std::string> DatabaseInventory::GetItemTypesIDs() const {
    std::vector<std::string> ids;
    ids.reserve(inventoryCatalogue.itemTypes.size());
    for (const ItemType& type : inventoryCatalogue.itemTypes)
        ids.push_back(type.id + "/" + type.name.content);
    return ids;
}

void DatabaseInventory::WhenLoaded() {
    // NoId counts as taken from the start, so an item with id 0 fails the same check as a
    // duplicate. The default id of -1 passes once, and a second item left at it is refused.
    std::set<int> ids{Item::NoId};
    for (const Ref<Item> item : inventoryCatalogue.items) {
        if (!item) throw Error("the catalogue has an empty entry");
        if (!ids.insert(item->uuid).second) throw Error("the item id {} is taken", item->uuid);
    }
    std::set<std::pair<int, int>> pairs;
    for (const Ref<Recipe> recipe : inventoryCatalogue.recipes) {
        if (!recipe || !recipe->itemToCombineA.item || !recipe->itemToCombineB.item)
            throw Error("a recipe needs two items");
        const int a = recipe->itemToCombineA.Id();
        const int b = recipe->itemToCombineB.Id();
        // The smaller id goes first, so 7 with 3 and 3 with 7 both become (3, 7) and the second is
        // refused. An item combined with itself, such as (4, 4), may have one recipe.
        if (!pairs.insert(std::minmax(a, b)).second)
            throw Error("the items {} and {} have two recipes", a, b);
    }
}

}  // namespace Tessarin::Inventory
