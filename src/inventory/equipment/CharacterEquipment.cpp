/*
 * Keeps the item id worn in each of the 32 type slots, runs the items' action lists as they go on
 * and off, and saves and restores the result. EquipItem takes off what is in its way through
 * UnequipItem, which ends in Clear, and the new item's own list is started from the callbacks of
 * the lists it displaced. A loaded record travels from OnLoad through ResumeLoad to EquipLoaded
 * and is put on with EquipItem, so equip lists run again after a load. The InventoryManager must
 * exist by then, since it turns ids into items.
 */
#include "inventory/equipment/CharacterEquipment.h"

#include "inventory/InventoryManager.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Inventory {

namespace {

/// Calls `then` at each finish that leaves none of the started work outstanding.
class Outstanding {
public:
    explicit Outstanding(Callback<> then) : then(std::move(then)) {}

    /// Gives what the work is to call when it finishes.
    Callback<> Start() {
        ++*count;
        // The callback holds the count by shared pointer, because a list can finish long after the
        // Outstanding that started it has gone out of scope.
        return Callback<>::Unowned([count = count, then = then] {
            if (--*count <= 0) then();
        });
    }

private:
    std::shared_ptr<int> count = std::make_shared<int>(0);
    Callback<> then;
};

}  // namespace

void CharacterEquipment::Item::Describe(Type<Item>& type) {
    type.Field("isEquipped", &Item::isEquipped).Field("itemID", &Item::itemID);
}

void CharacterEquipment::Equipment::Describe(Type<Equipment>& type) {
    type.Field("items", &Equipment::items);
}

void CharacterEquipment::Describe(Type<CharacterEquipment>& type) {
    type.Field("equipment", &CharacterEquipment::equipment)
        .Field("saveEquipment", &CharacterEquipment::saveEquipment);
    type.Operation("HasEquip", &CharacterEquipment::HasEquip)
        .Operation("GetEquip", &CharacterEquipment::GetEquip);
    type.Base<GlobalID>();
}

int CharacterEquipment::HasEquip(int uuid) const {
    return static_cast<int>(
        std::ranges::count_if(equipment.items, [&](const Item& slot) { return slot.Holds(uuid); }));
}

// A mask of 5 asks for slots 0 and 2. A mask of 0 asks for nothing and gives true.
bool CharacterEquipment::HasEquipTypes(int itemTypes) const {
    for (int type = 0; type < ItemType::MAX; ++type) {
        if (ItemType::IsIn(itemTypes, type) && !equipment.items[type].isEquipped) return false;
    }
    return true;
}

int CharacterEquipment::GetEquip(int itemType) const {
    const bool filled = ItemType::IsValid(itemType) && equipment.items[itemType].isEquipped;
    return filled ? equipment.items[itemType].itemID : Inventory::Item::NoId;
}

// On false no slot has changed and onEquip is not called. CanEquip is not consulted here, so a
// caller that wants its limit must ask first.
bool CharacterEquipment::EquipItem(int uuid, int itemType, Callback<> onEquip) {
    const auto item = InventoryManager::Instance()->FindItem(uuid);
    if (!item || !ItemType::IsValid(itemType) || !item->MayBeEquippedBy(Owner())) return false;

    const Callback<> putOn(
        this, [this, item, onEquip] { RunCopyOf(item->actionsOnEquip, Owner(), Owner(), onEquip); });
    Outstanding displaced(putOn);
    bool wasFree = true;
    for (int type = 0; type < ItemType::MAX; ++type) {
        // With fillAllTypes the item's own mask picks the slots: a mask of 6 fills slots 1 and 2,
        // whatever valid itemType was given. Without it the mask is not consulted and just slot
        // itemType is filled.
        if (item->fillAllTypes ? !ItemType::IsIn(item->itemTypes, type) : type != itemType) continue;
        Item& slot = equipment.items[type];
        if (slot.isEquipped) {
            wasFree = false;
            UnequipItem(slot.itemID, displaced.Start());
        }
        // Written after the old item is off, because UnequipItem clears by id whatever the slots
        // hold at that moment.
        slot = {true, uuid};
    }
    // With nothing displaced there is no unequip list whose finish could start the equip list, so
    // it starts here.
    if (wasFree) putOn();
    return true;
}

bool CharacterEquipment::UnequipItem(int uuid, Callback<> onUnequip) {
    // Read before the loop, which empties the very slots that are counted. If it is 0, no slot is
    // cleared and onUnequip is never called.
    const bool worn = HasEquip(uuid) > 0;
    Outstanding lists(std::move(onUnequip));
    for (Item& slot : equipment.items) {
        if (slot.Holds(uuid)) Clear(slot, lists.Start());
    }
    return worn;
}

std::vector<int> CharacterEquipment::UnequipTypes(int itemTypes) {
    std::vector<int> removed;
    for (int type = 0; type < ItemType::MAX; ++type) {
        Item& slot = equipment.items[type];
        if (!slot.isEquipped || !ItemType::IsIn(itemTypes, type)) continue;
        // An id is listed once for each cleared slot: with item 9 in slots 1 and 2, a mask of 6
        // gives {9, 9}.
        removed.push_back(slot.itemID);
        Clear(slot);
    }
    return removed;
}

void CharacterEquipment::Clear(Item& slot, Callback<> onFinish) {
    // Emptied before the list runs, so that actions which ask about this slot no longer find the
    // item in it. The id stays behind and serves the lookup below.
    slot.isEquipped = false;
    const auto item = InventoryManager::Instance()->FindItem(slot.itemID);
    RunCopyOf(item ? item->actionsOnUnequip : nullptr, Owner(), Owner(), std::move(onFinish));
}

const TypeInfo& CharacterEquipment::GetSaveDataType() const {
    return TypeOf<Equipment>();
}

AnyRecord CharacterEquipment::GetSaveData() {
    return saveEquipment ? AnyRecord::Of(loaded ? *loaded : equipment) : AnyRecord();
}

void CharacterEquipment::ResetData() {
    // Stopped first, or a load still waiting for its frame could dress the owner again after the
    // reset.
    loading.Stop();
    loaded.reset();
    for (const Item& slot : equipment.items) {
        if (slot.isEquipped) UnequipItem(slot.itemID);
    }
    equipment = {};
}

void CharacterEquipment::OnLoad(const AnyRecord& record) {
    const auto saved = record.As<Equipment>();
    if (!saved || !saveEquipment) return;
    loaded = saved;
    ResumeLoad();
}

void CharacterEquipment::ResumeLoad() {
    // A record that arrives while the owner is inactive waits until WhenEnabled calls this again.
    // The running check keeps a second record from starting a second routine.
    if (loaded && !loading.IsRunning() && Owner()->IsActive()) loading = StartRoutine(EquipLoaded());
}

Routine CharacterEquipment::EquipLoaded() {
    co_yield NextFrame{};
    Log::Info("On Load");
    // Read after the wait, so a record that arrived in the meantime is the one put on. It is a
    // copy, so the loop does not depend on `loaded` staying set.
    const Equipment saved = *loaded;
    for (int type = 0; type < ItemType::MAX; ++type) {
        if (saved.items[type].isEquipped) Guarded(this, [&] { EquipItem(saved.items[type].itemID, type); });
    }
    loaded.reset();
}

void CharacterEquipment::WhenStarted() {
    joined = true;
    SaveLoadManager::Join(this);
}

void CharacterEquipment::WhenDestroyed() {
    if (joined) SaveLoadManager::Leave(this);
}

bool PlayerEquipment::CanEquip(int uuid) const {
    // HasEquip counts slots, not items. With 2 in the inventory and 1 slot filled another may go
    // on; with 2 filled it may not.
    return HasEquip(uuid) < InventoryManager::Instance()->GetInventoryAmountOfItem(uuid);
}

}  // namespace Tessarin::Inventory
