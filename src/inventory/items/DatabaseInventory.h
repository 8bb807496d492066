#pragma once

#include "inventory/items/Item.h"
#include "scripting/core/IDatabase.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Inventory {

/// The catalogue of items and recipes, and the inventory's settings.
class DatabaseInventory final : public IDatabase {
public:
    struct InventoryCatalogue {
        static void Describe(Type<InventoryCatalogue>& type);

        std::vector<Ref<Item>> items;
        std::vector<Ref<Recipe>> recipes;
        std::array<ItemType, ItemType::MAX> itemTypes;
    };

    struct InventorySettings {
        static void Describe(Type<InventorySettings>& type);

        Ref<SceneObject> merchantUITemplate;
        Ref<SceneObject> containerUITemplate;
        Ref<SceneObject> inventoryUITemplate;
        bool onDragGrabItem = true;
        bool saveInventory = true;
        Ref<Texture2D> cursorDrag;
        Vec2 cursorDragHotspot;
        bool pauseTimeOnUI = false;
        bool canDropItems = true;
        float dropItemMaxDistance = 2;
        bool limitInventoryWeight = false;
        NumberProperty maxInventoryWeight{100};
    };

    static void Describe(Type<DatabaseInventory>& type);
    /// The same one for the whole run, and an empty one where the content has none.
    static Ref<DatabaseInventory> Load();
    static const InventorySettings& Settings() { return Load()->inventorySettings; }

    /// The catalogue positions of the items whose name or description contains `hint`, in any case.
    std::vector<int> GetItemSuggestions(std::string_view hint) const;
    std::vector<std::string> GetItemTypesNames() const;
    /// Each as "id/name".
    std::vector<std::string> GetItemTypesIDs() const;

    /// Refuses empty entries, ids that are 0 or taken, and a second recipe for a pair.
    void WhenLoaded() override;

    InventoryCatalogue inventoryCatalogue;
    InventorySettings inventorySettings;
};

}  // namespace Tessarin::Inventory
