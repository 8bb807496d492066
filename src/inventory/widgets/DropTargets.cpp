/*
 * Holds the widgets that take a dropped item: a hotbar slot binds it to a key, an equipment slot
 * has the player wear it, and an igniter consumes it and fires. They change the inventory through
 * its manager. The slots redraw when the inventory announces a change, the hotbar slot only while
 * an item is bound.
 */
#include "inventory/widgets/DropTargets.h"

#include "platform/input/Input.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Inventory {

void HotbarUI::Describe(Type<HotbarUI>& type) {
    type.Field("keyCode", &HotbarUI::keyCode)
        .Field("acceptItemTypes", &HotbarUI::acceptItemTypes)
        .Field("itemImage", &HotbarUI::itemImage)
        .Field("itemText", &HotbarUI::itemText)
        .Field("itemDescription", &HotbarUI::itemDescription)
        .Field("itemCount", &HotbarUI::itemCount)
        .Field("eventOnHoverEnter", &HotbarUI::eventOnHoverEnter)
        .Field("eventOnHoverExit", &HotbarUI::eventOnHoverExit)
        .Field("item", &HotbarUI::item);
    type.Operation("BindItem", &HotbarUI::BindItem).Operation("UnbindItem", &HotbarUI::UnbindItem);
}

void HotbarUI::WhenCreated() {
    PointerEvents& events = *Owner()->GetOrAdd<PointerEvents>();
    // An empty slot stays silent on entering, but leaving is always announced, so whatever the
    // hover opened can close even if the item has gone meanwhile.
    events.onEnter.Add(this, [this] {
        if (item) eventOnHoverEnter.Raise();
    });
    events.onExit.Add(this, [this] { eventOnHoverExit.Raise(); });
    UpdateUI();
}

void HotbarUI::EachFrame() {
    if (item && Input::WentDown(keyCode)) InventoryManager::Instance()->ConsumeItem(item->uuid);
}

// A refused item leaves the present binding untouched. The null test has to stand first, as the
// others read the item.
bool HotbarUI::BindItem(Ref<Item> bound) {
    const Ref<InventoryManager> inventory = InventoryManager::Instance();
    if (!bound || !bound->IsOfAny(acceptItemTypes) || inventory->GetInventoryAmountOfItem(bound->uuid) == 0)
        return false;
    item = bound;
    UpdateUI();
    // Removed before it is added, so that binding again does not subscribe the slot twice.
    inventory->eventChangePlayerInventory.Remove(this, &HotbarUI::UpdateUI);
    inventory->eventChangePlayerInventory.Add(this, &HotbarUI::UpdateUI);
    return true;
}

// The item is cleared before UpdateUI runs; otherwise a count of 0 would send UpdateUI back here
// without end.
void HotbarUI::UnbindItem() {
    item = nullptr;
    eventOnHoverExit.Raise();
    UpdateUI();
    InventoryManager::Instance()->eventChangePlayerInventory.Remove(this, &HotbarUI::UpdateUI);
}

// Binding the same item again checks it against the current inventory and subscribes to the
// current manager; if it is no longer held, the slot is emptied.
void HotbarUI::Refresh() {
    if (item && !BindItem(item)) UnbindItem();
}

void HotbarUI::UpdateUI() {
    const int count = item ? InventoryManager::Instance()->GetInventoryAmountOfItem(item->uuid) : 0;
    // The last unit is gone. UnbindItem calls back into this method with no item, and that inner
    // call draws the empty slot with a count of 0.
    if (item && count == 0) return UnbindItem();
    if (itemImage) itemImage->overrideSprite = item ? item->sprite : nullptr;
    ShowText(itemText, item ? item->itemName.GetText() : "");
    ShowText(itemDescription, item ? item->itemDescription.GetText() : "");
    ShowNumber(itemCount, count);
}

void EquipSlotUI::Describe(Type<EquipSlotUI>& type) {
    type.Field("itemType", &EquipSlotUI::itemType)
        .Field("equipmentImage", &EquipSlotUI::equipmentImage)
        .Field("equipmentText", &EquipSlotUI::equipmentText)
        .Field("frameImage", &EquipSlotUI::frameImage)
        .Field("onUnequipped", &EquipSlotUI::onUnequipped)
        .Field("onEquipped", &EquipSlotUI::onEquipped);
    type.Operation("OnDrop", &EquipSlotUI::OnDrop).Operation("OnClick", &EquipSlotUI::OnClick);
}

void EquipSlotUI::WhenStarted() {
    Owner()->GetOrAdd<PointerEvents>()->onClick.Add(this, &EquipSlotUI::OnClick);
}

Ref<Item> EquipSlotUI::Worn() const {
    return InventoryManager::Instance()->GetEquip(HookPlayer::Marked(), itemType);
}

// Neither this nor OnClick redraws the slot; that is left to the inventory event which the base
// class follows.
void EquipSlotUI::OnDrop(Ref<Item> dropped) const {
    InventoryManager::Instance()->Equip(HookPlayer::Marked(), dropped->uuid, itemType);
}

void EquipSlotUI::OnClick() const {
    if (const Ref<Item> worn = Worn())
        InventoryManager::Instance()->Unequip(HookPlayer::Marked(), worn->uuid);
}

void EquipSlotUI::UpdateUI() {
    const Ref<Item> worn = Worn();
    if (frameImage) frameImage->sprite = worn ? onEquipped : onUnequipped;
    // Only the override changes, so the image's own sprite is kept for the empty slot.
    if (equipmentImage) equipmentImage->overrideSprite = worn ? worn->sprite : nullptr;
    ShowText(equipmentText, worn ? worn->itemName.GetText() : "");
}

void IgniterDropToConsume::OnDrop(Ref<Item> dropped) {
    // The result is not looked at: the trigger runs whether or not the item could be consumed.
    InventoryManager::Instance()->ConsumeItem(dropped->uuid, Owner());
    ExecuteTrigger();
}

}  // namespace Tessarin::Inventory
