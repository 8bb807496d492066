/*
 * Enters the inventory's component, data and interface types in a TypeRegistry, each under a text
 * name that equals its class name. A second template argument names the base class that the type
 * builds on, and a base that is itself added here comes before the types that name it. Small
 * structs such as ItemType or Container::Data have a Describe of their own but no entry in this
 * list.
 */
#include "inventory/Register.h"

#include "inventory/InventoryManager.h"
#include "inventory/SetVariabletoCurrency.h"
#include "inventory/equipment/CharacterEquipment.h"
#include "inventory/trade/Container.h"
#include "inventory/trade/LootTable.h"
#include "inventory/trade/MerchantManager.h"
#include "inventory/widgets/DraggablePanel.h"
#include "inventory/widgets/DropTargets.h"
#include "inventory/widgets/ItemUI.h"
#include "inventory/widgets/Labels.h"
#include "inventory/windows/ContainerUIManager.h"
#include "inventory/windows/InventoryUIManager.h"
#include "inventory/windows/MerchantUIManager.h"
#include "platform/content/TypeRegistry.h"

void RegisterInventory(TypeRegistry& types) {
    using namespace Tessarin::Inventory;
    types.Add<Item>("Item");
    types.Add<Recipe>("Recipe");
    types.Add<DatabaseInventory>("DatabaseInventory");
    types.Add<InventoryManager>("InventoryManager");
    types.Add<CharacterEquipment>("CharacterEquipment");
    // PlayerEquipment changes CanEquip and the save name of its base, and is otherwise handled as
    // a CharacterEquipment.
    types.Add<PlayerEquipment, CharacterEquipment>("PlayerEquipment");
    types.Add<Container>("Container");
    types.Add<LootTable>("LootTable");
    types.Add<Merchant>("Merchant");
    types.Add<MerchantManager>("MerchantManager");
    types.Add<InventoryUIManager>("InventoryUIManager");
    types.Add<ItemView>("ItemView");
    types.Add<ItemUI, ItemView>("ItemUI");
    types.Add<ItemsListUI>("ItemsListUI");
    types.Add<HotbarUI>("HotbarUI");
    types.Add<EquipSlotUI>("EquipSlotUI");
    types.Add<CurrencyUI>("CurrencyUI");
    types.Add<WeightUI>("WeightUI");
    types.Add<DraggablePanel>("DraggablePanel");
    // Igniter is written with its namespace because the using directive above opens
    // Tessarin::Inventory, not Tessarin around it.
    types.Add<IgniterDropToConsume, Tessarin::Igniter>("IgniterDropToConsume");
    types.Add<ContainerUIManager>("ContainerUIManager");
    types.Add<IContainerUIItem, ItemView>("IContainerUIItem");
    types.Add<ContainerUIItemBox, IContainerUIItem>("ContainerUIItemBox");
    types.Add<ContainerUIItemPlayer, IContainerUIItem>("ContainerUIItemPlayer");
    types.Add<MerchantUIManager>("MerchantUIManager");
    types.Add<IMerchantUIItem, ItemView>("IMerchantUIItem");
    types.Add<MerchantUIItemSeller, IMerchantUIItem>("MerchantUIItemSeller");
    types.Add<MerchantUIItemPlayer, IMerchantUIItem>("MerchantUIItemPlayer");
    // This class is declared outside the Tessarin namespaces, and is found here by ordinary global
    // lookup.
    types.Add<SetVariabletoCurrency>("SetVariabletoCurrency");
}
