#pragma once

#include "inventory/widgets/ItemView.h"
#include "platform/interface/controls/Button.h"

namespace Tessarin::Inventory {

/// A tile: a click uses its item, and a drag takes it to a slot, another tile or the world.
class ItemUI final : public ItemView {
public:
    /// Takes the item's colour.
    Ref<Graphic> color;
    Ref<SceneObject> containerAmount;
    Ref<Text> textAmount;
    /// Shown while the player wears the item.
    Ref<SceneObject> equipped;
    Event<> eventOnHoverEnter;
    Event<> eventOnHoverExit;

    static void Describe(Type<ItemUI>& type);
    static void HighlightButton(Ref<Button> button, bool on);

    void Setup(Ref<Item> shown, int amount);
    void UpdateUI(Ref<Item> shown, int amount);
    void OnClick();
    void OnDragBegin(SharedPointerEvent pointer);
    void OnDragMove(SharedPointerEvent pointer);
    void OnDragEnd(SharedPointerEvent pointer);

    /// A tile that goes in mid-drag hears no end to it.
    void WhenDisabled() override { StopDragging(); }

private:
    void ShowFloating() const;
    void StopDragging();
    void DropOn(const PointerHit& hit);
    void DropInWorld(Vec3 point) const;

    Ref<Button> button;
    bool dragging = false;
};

/// A tile for each held item of some types.
class ItemsListUI final : public InventoryDisplay {
public:
    Ref<SceneObject> container;
    Ref<SceneObject> tileTemplate;
    int itemTypes = ItemType::All;

    static void Describe(Type<ItemsListUI>& type);

    void SetItemTypes(int mask);
    void UpdateItems();

private:
    void UpdateUI() override { UpdateItems(); }

    ItemViews<ItemUI> currentItems;
};

}  // namespace Tessarin::Inventory
