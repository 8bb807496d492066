#include "inventory/Register.h"

#include "inventory/InventoryManager.h"
#include "inventory/SetVariabletoCurrency.h"
#include "inventory/equipment/CharacterEquipment.h"
#include "inventory/trade/Container.h"
#include "inventory/trade/LootTable.h"
#include "inventory/trade/MerchantManager.h"
#include "platform/content/TypeRegistry.h"

void RegisterInventory(TypeRegistry& types) {
    using namespace Tessarin::Inventory;
    types.Add<Item>("Item");
    types.Add<Recipe>("Recipe");
    types.Add<DatabaseInventory>("DatabaseInventory");
    types.Add<InventoryManager>("InventoryManager");
    types.Add<CharacterEquipment>("CharacterEquipment");
    types.Add<PlayerEquipment, CharacterEquipment>("PlayerEquipment");
    types.Add<Container>("Container");
    types.Add<LootTable>("LootTable");
    types.Add<Merchant>("Merchant");
    types.Add<MerchantManager>("MerchantManager");
    types.Add<SetVariabletoCurrency>("SetVariabletoCurrency");
}
