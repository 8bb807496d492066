#pragma once

#include "inventory/widgets/ItemView.h"
#include "platform/input/KeyCode.h"
#include "scripting/triggers/Igniter.h"

namespace Tessarin::Inventory {

/// A slot whose key uses the item that is bound to it.
class HotbarUI final : public Component {
public:
    KeyCode keyCode = KeyCode::Space;
    int acceptItemTypes = ItemType::All;
    Ref<Image> itemImage;
    Ref<Text> itemText;
    Ref<Text> itemDescription;
    Ref<Text> itemCount;
    Event<> eventOnHoverEnter;
    Event<> eventOnHoverExit;
    Ref<Item> item;

    static void Describe(Type<HotbarUI>& type);

    /// Only a held item of an accepted type. It is unbound again with its last unit.
    bool BindItem(Ref<Item> bound);
    void UnbindItem();
    void OnDrop(Ref<Item> dropped) { BindItem(dropped); }
    /// As for an `InventoryDisplay`.
    void Refresh();

    void WhenCreated() override;
    void EachFrame() override;

private:
    void UpdateUI();
};

/// Shows what the player wears in one slot. A drop equips, and a click unequips.
class EquipSlotUI final : public InventoryDisplay {
public:
    int itemType = 1;
    Ref<Image> equipmentImage;
    Ref<Text> equipmentText;
    Ref<Image> frameImage;
    /// For the frame.
    Ref<Sprite> onUnequipped;
    Ref<Sprite> onEquipped;

    static void Describe(Type<EquipSlotUI>& type);

    void OnDrop(Ref<Item> dropped) const;
    void OnClick() const;

    void WhenStarted() override;

private:
    Ref<Item> Worn() const;
    void UpdateUI() override;
};

/// Fires when a tile is dropped on its object, which uses the item first if it can.
class IgniterDropToConsume : public Igniter {
public:
    virtual void OnDrop(Ref<Item> dropped);
};

}  // namespace Tessarin::Inventory
