/*
 * Keeps the remaining stock for each pair of merchant and item, and passes the trades themselves
 * on to the inventory. A pair is recorded from the merchant's wares when it is first asked for;
 * from then on the record counts, not the asset. Only recorded pairs are saved.
 */
#include "inventory/trade/MerchantManager.h"

#include "inventory/InventoryManager.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Inventory {

void MerchantManager::MerchantData::Describe(Type<MerchantData>& type) {
    type.Field("merchantID", &MerchantData::merchantID)
        .Field("itemID", &MerchantData::itemID)
        .Field("remainingAmount", &MerchantData::remainingAmount);
}

void MerchantManager::MerchantSaveData::Describe(Type<MerchantSaveData>& type) {
    type.Field("warehouses", &MerchantSaveData::warehouses);
}

void MerchantManager::OnCreate() {
    SaveLoadManager::Join(this);
}

// Merchants with the same uuid share their records, and whichever is asked first sets the starting
// amount. An item missing from the wares is recorded as NotSold, and a ware without a limit as
// Unlimited.
int& MerchantManager::Stock(const Merchant& merchant, const Item& item) {
    const std::string itemID = std::to_string(item.uuid);
    const std::string key = MerchantData::GetKey(merchant.uuid, itemID);
    if (!wares.Find(key)) {
        const auto& offered = merchant.warehouse.wares;
        const auto ware = std::ranges::find_if(
            offered, [&](const Merchant::Ware& one) { return one.item.Id() == item.uuid; });
        const int stock = ware == offered.end() ? NotSold : ware->limitAmount ? ware->maxAmount : Unlimited;
        wares[key] = {merchant.uuid, itemID, stock};
    }
    return wares[key].remainingAmount;
}

bool MerchantManager::BuyFromMerchant(Ref<Merchant> merchant, Ref<Item> item, int amount) {
    // The floor of 0 matters for negative amounts: NotSold is -1, which is not less than -5 but is
    // less than 0, so the item is refused.
    if (Stock(*merchant, *item) < std::max(amount, 0)) return false;
    const Ref<InventoryManager> inventory = InventoryManager::Instance();
    // Asked before the purchase, since the bought units change the room that is left.
    const int fitting = inventory->RoomFor(item->uuid, amount);
    if (!inventory->BuyItem(item->uuid, amount, merchant)) return false;
    // Looked up afresh rather than held as a reference across the purchase.
    Stock(*merchant, *item) -= fitting;
    return true;
}

bool MerchantManager::SellToMerchant(Ref<Merchant> merchant, Ref<Item> item, int amount) {
    return InventoryManager::Instance()->SellItem(item->uuid, amount, merchant);
}

const TypeInfo& MerchantManager::GetSaveDataType() const {
    return TypeOf<MerchantSaveData>();
}

AnyRecord MerchantManager::GetSaveData() {
    MerchantSaveData saved;
    for (const auto& [key, ware] : wares) saved.warehouses.push_back(ware);
    return AnyRecord::Of(std::move(saved));
}

void MerchantManager::OnLoad(const AnyRecord& record) {
    // Clearing comes first, so a record of another type leaves no old stock behind, and pairs it
    // lacks start again from the wares.
    ResetData();
    const auto saved = record.As<MerchantSaveData>();
    if (!saved) return;
    for (const MerchantData& ware : saved->warehouses)
        wares.TryAdd(MerchantData::GetKey(ware.merchantID, ware.itemID), ware);
}

}  // namespace Tessarin::Inventory
