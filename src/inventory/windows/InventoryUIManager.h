#pragma once

#include "inventory/windows/ItemWindow.h"
#include "platform/interface/graphics/Image.h"

namespace Tessarin::Inventory {

/// The window of the player's items. It is made when it is first opened.
class InventoryUIManager final : public SingleItemWindow<InventoryUIManager> {
public:
    static constexpr int TIME_LAYER = 200;
    static constexpr const char* DEFAULT_UI_PATH = "Tessarin/Inventory/InventoryRPG";

    InventoryUIManager() : SingleItemWindow(TIME_LAYER, "inventoryRoot") {}

    /// Follows the pointer while a tile is dragged. It is anchored at the canvas's bottom left.
    Ref<Image> floatingItem;

    static void Describe(Type<InventoryUIManager>& type);

    static void RequireInstance();
    static void OpenInventory();
    static void CloseInventory() { CloseInstance(); }
    static bool IsInventoryOpen() { return IsInstanceOpen(); }
    static void OnDragItem(Ref<Sprite> sprite, bool dragging);

    void Open();
    Vec2 GetPointerPositionUnscaled(Vec2 position) const;

    void WhenCreated() override;

private:
    void Announce(bool open) override { InventoryManager::Instance()->eventInventoryUI.Raise(open); }
};

}  // namespace Tessarin::Inventory
