/*
 * Keeps a container's stock as one entry per item id, moves items between it and the player, and
 * saves it. Stock changes go through Store and RemoveItem, which keep each stored amount above
 * zero; AddItem and RemoveItem also raise events, while Initialize and OnLoad fill the stock
 * silently. Transfers ask the InventoryManager first and then book the amount that it reports.
 */
#include "inventory/trade/Container.h"

#include "inventory/InventoryManager.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Inventory {

void Container::ItemData::Describe(Type<ItemData>& type) {
    type.Field("uuid", &ItemData::uuid).Field("amount", &ItemData::amount);
}

void Container::Data::Describe(Type<Data>& type) {
    type.Field("items", &Data::items);
}

void Container::InitData::Describe(Type<InitData>& type) {
    type.Field("item", &InitData::item).Field("amount", &InitData::amount);
}

void Container::Describe(Type<Container>& type) {
    type.Field("data", &Container::data)
        .Field("initItems", &Container::initItems)
        .Field("saveContainer", &Container::saveContainer)
        .Field("containerUI", &Container::containerUI)
        .Field("eventAdd", &Container::eventAdd)
        .Field("eventRmv", &Container::eventRmv);
    type.Operation("Initialize", &Container::Initialize)
        .Operation("GetAmount", &Container::GetAmount)
        .Operation("AddItem", &Container::AddItem)
        .Operation("RemoveItem", &Container::RemoveItem);
    type.Base<GlobalID>();
}

void Container::Initialize() {
    data = {};
    stocked = true;
    for (const InitData& entry : initItems) {
        // Entries for the same item add up: 3 and then 2 of one id give 5. Entries without an item
        // or a positive amount are left out.
        if (entry.item.Id() != Item::NoId && entry.amount > 0) Store(entry.item.Id(), entry.amount);
    }
}

int Container::GetAmount(int uuid) const {
    const ItemData* entry = data.items.Find(uuid);
    return entry ? entry->amount : 0;
}

void Container::Store(int uuid, int amount) {
    // Added in 64 bits, so that a sum beyond the int range is capped at INT32_MAX instead of
    // overflowing.
    const int64_t total = int64_t{GetAmount(uuid)} + amount;
    data.items[uuid] = {uuid, static_cast<int>(std::min<int64_t>(total, INT32_MAX))};
}

void Container::AddItem(int uuid, int amount) {
    if (amount <= 0) return;
    Store(uuid, amount);
    eventAdd.Raise(uuid, amount);
}

void Container::RemoveItem(int uuid, int amount) {
    const int removed = std::min(amount, GetAmount(uuid));
    if (removed <= 0) return;
    int& left = data.items[uuid].amount;
    left -= removed;
    // An item that runs out loses its entry, so GetItems lists just what is there. `left` refers
    // into that entry and must not be used after this; the event takes `removed` instead.
    if (left == 0) data.items.Remove(uuid);
    eventRmv.Raise(uuid, removed);
}

int Container::GiveToPlayer(int uuid, int amount) {
    // The inventory may accept less than it is offered, and only that much leaves the container.
    // Asked for 5 with 3 in stock and 2 accepted, it moves 2 and keeps 1.
    const int accepted =
        InventoryManager::Instance()->AddItemToInventory(uuid, std::min(amount, GetAmount(uuid)));
    RemoveItem(uuid, accepted);
    return accepted;
}

int Container::TakeFromPlayer(int uuid, int amount) {
    const int removed = InventoryManager::Instance()->SubstractItemFromInventory(uuid, amount);
    AddItem(uuid, removed);
    return removed;
}

void Container::GiveAllToPlayer() {
    // GetItems returns a vector of its own, so GiveToPlayer can drop entries during the loop. What
    // the player cannot take stays here.
    for (const ItemData& entry : GetItems()) GiveToPlayer(entry.uuid, entry.amount);
}

const TypeInfo& Container::GetSaveDataType() const {
    return TypeOf<Data>();
}

AnyRecord Container::GetSaveData() {
    return saveContainer ? AnyRecord::Of(data) : AnyRecord();
}

void Container::OnLoad(const AnyRecord& record) {
    data = {};
    const auto saved = record.As<Data>();
    if (!saved || !saveContainer) return;
    for (const auto& [uuid, entry] : saved->items) {
        // The key serves as the id, and amounts of zero or less are dropped to keep the stock
        // positive.
        if (entry.amount > 0) data.items[uuid] = {uuid, entry.amount};
    }
}

void Container::WhenStarted() {
    // Stocked before joining, because a stored record that then comes in through OnLoad has to
    // replace the initial items and not be overwritten by them.
    Initialize();
    SaveLoadManager::Join(this);
}

void Container::WhenDestroyed() {
    if (stocked) SaveLoadManager::Leave(this);
}

}  // namespace Tessarin::Inventory
