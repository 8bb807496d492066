#pragma once

#include "inventory/items/DatabaseInventory.h"
#include "scripting/core/Singleton.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Inventory {

class CharacterEquipment;
class Merchant;

/// The player's items and coins, and the way to equip items on any object. A change of save profile destroys
/// it, and the next use makes a new one.
class InventoryManager final : public Singleton<InventoryManager>, public IGameSave {
public:
    struct PlayerInventory {
        /// Counts by item id, in the order in which the items came. Each is in the catalogue. A count is
        /// above 0, but for the moment in which the player takes off an item whose last unit has just gone.
        OrderedMap<int, int> items;
        int currencyAmount = 0;
        bool weightDirty = true;
        float weightCached = 0;
    };

    struct InventorySaveData {
        static void Describe(Type<InventorySaveData>& type);

        std::vector<int> playerItemsUUIDS;
        std::vector<int> playerItemsStack;
        int playerCurrencyAmount = 0;
    };

    /// The settings and the catalogue, which the first manager of the run takes.
    static PerRun<Ref<DatabaseInventory>> INVENTORY;

    PlayerInventory playerInventory;
    std::map<int, Ref<Item>> itemsCatalogue;
    OrderedMap<Recipe::Key, Ref<Recipe>> recipes;

    Event<> eventChangePlayerInventory;
    Event<> eventChangePlayerCurrency;
    /// These hear the wearer and the item's id.
    Event<Ref<SceneObject>, int> eventOnEquip;
    Event<Ref<SceneObject>, int> eventOnUnequip;
    /// These hear whether the window is open now.
    Event<bool> eventInventoryUI;
    Event<bool, Ref<SceneObject>> eventContainerUI;
    Event<bool> eventMerchantUI;

    static void Describe(Type<InventoryManager>& type);

    /// None for an id that the catalogue lacks.
    Ref<Item> FindItem(int uuid) const;
    /// The held items, with a count above 0, that are of any of these types.
    std::vector<Ref<Item>> HeldItems(int itemTypes) const;

    /// How many of `amount` further units the stack and the weight limit allow.
    int RoomFor(int uuid, int amount);
    /// These answer how many units they moved.
    int AddItemToInventory(int uuid, int amount = 1);
    int SubstractItemFromInventory(int uuid, int amount = 1);
    int GetInventoryAmountOfItem(int uuid) const;
    /// With no target, the player uses it.
    bool ConsumeItem(int uuid, Ref<SceneObject> target = {});
    /// Leaves one held unit in the world, if the item has a template for that.
    void DropItem(Ref<Item> item, Vec3 position);

    /// Charges only for the units that fit. With no merchant, these two trade at the full price.
    bool BuyItem(int uuid, int amount = 1, Ref<Merchant> merchant = {});
    bool SellItem(int uuid, int amount = 1, Ref<Merchant> merchant = {});

    /// Only this one can take the coins below 0.
    void AddCurrency(int amount);
    void SubstractCurrency(int amount);
    int GetCurrency() const { return playerInventory.currencyAmount; }
    void SetCurrency(int value);

    float GetCurrentWeight();
    static float WeightLimit();

    bool ExistsRecipe(int uuid1, int uuid2) const { return recipes.Find(Recipe::Key{uuid1, uuid2}); }
    bool UseRecipe(int uuid1, int uuid2);

    // Equipment. With no target these answer false, 0 or none.

    bool CanEquipItem(Ref<SceneObject> target, int uuid, int itemType);
    /// How many of its slots hold the item.
    int HasEquiped(Ref<SceneObject> target, int uuid);
    bool HasEquipedTypes(Ref<SceneObject> target, int itemTypes);
    Ref<Item> GetEquip(Ref<SceneObject> target, int itemType);
    bool Equip(Ref<SceneObject> target, int uuid, int itemType);
    bool Unequip(Ref<SceneObject> target, int uuid);
    bool UnequipTypes(Ref<SceneObject> target, int itemTypes);
    /// Adds the component, with a warning, if the target has none.
    Ref<CharacterEquipment> RequireEquipment(Ref<SceneObject> target);

    std::string GetUniqueName() const override { return "inventory"; }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override { playerInventory = {}; }
    void OnLoad(const AnyRecord& record) override;
    void OnChangeProfile(int previousProfile, int nextProfile);

private:
    void OnCreate() override;
    static const DatabaseInventory::InventorySettings& Settings() { return (*INVENTORY)->inventorySettings; }
    /// `FindItem`, with an error logged for none.
    Ref<Item> ExpectItem(int uuid) const;
    int Held(int uuid) const;
    void HoldingsChanged();
    void StoreCurrency(int64_t coins);
    void Announce(const Event<Ref<SceneObject>, int>& change, Ref<SceneObject> target, int uuid);
};

}  // namespace Tessarin::Inventory
