#pragma once

#include "inventory/items/Item.h"
#include "scripting/saves/GlobalID.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Inventory {

/// What an object wears, be it a character or a desk: one slot for each item type. Only changes that go
/// through the `InventoryManager` are announced.
class CharacterEquipment : public GlobalID, public IGameSave {
public:
    /// A slot. It keeps its last id when it is cleared.
    struct Item {
        static void Describe(Type<Item>& type);
        bool Holds(int uuid) const { return isEquipped && itemID == uuid; }

        bool isEquipped = false;
        int itemID = 0;
    };

    struct Equipment {
        static void Describe(Type<Equipment>& type);

        std::array<Item, ItemType::MAX> items;
    };

    Equipment equipment;
    bool saveEquipment = true;

    static void Describe(Type<CharacterEquipment>& type);

    /// How many slots hold the item.
    int HasEquip(int uuid) const;
    /// Whether all those slots are filled.
    bool HasEquipTypes(int itemTypes) const;
    /// 0 for an empty slot.
    int GetEquip(int itemType) const;
    virtual bool CanEquip(int /*uuid*/) const { return true; }

    /// The item's list runs once the lists of those that it displaces have finished.
    bool EquipItem(int uuid, int itemType, Callback<> onEquip = {});
    /// From every slot that holds it.
    bool UnequipItem(int uuid, Callback<> onUnequip = {});
    /// Gives the id from each slot that it cleared.
    std::vector<int> UnequipTypes(int itemTypes);

    virtual std::string GetUniqueID() const { return GetID(); }
    std::string GetUniqueName() const override { return "equip:" + GetUniqueID(); }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override;
    /// Equips the record's items in the next frame.
    void OnLoad(const AnyRecord& record) override;

    void WhenEnabled() override { ResumeLoad(); }
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Clear(Item& slot, Callback<> onFinish = {});
    void ResumeLoad();
    Routine EquipLoaded();

    /// A loaded record that is not equipped yet. Until it is, it is what a save gets.
    std::shared_ptr<const Equipment> loaded;
    RoutineHandle loading;
    /// Until it has joined the saves, it has not seen the stored record, and must not replace it.
    bool joined = false;
};

/// The player wears only as many of an item as the inventory holds.
class PlayerEquipment final : public CharacterEquipment {
public:
    bool CanEquip(int uuid) const override;
    std::string GetUniqueID() const override { return "player"; }
};

}  // namespace Tessarin::Inventory
