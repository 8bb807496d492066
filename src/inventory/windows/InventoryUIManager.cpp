/*
 * Shows the player's inventory window, creating it on first use, and moves an image along with the
 * pointer during a drag. OpenInventory makes sure an instance exists and then leaves the showing
 * to the base window, while OnDragItem does nothing until there is an instance with a floating
 * image.
 */
#include "inventory/windows/InventoryUIManager.h"

#include "inventory/widgets/ItemView.h"
#include "platform/input/Input.h"

namespace Tessarin::Inventory {

void InventoryUIManager::Describe(Type<InventoryUIManager>& type) {
    type.Field("floatingItem", &InventoryUIManager::floatingItem);
    type.Operation("Open", &InventoryUIManager::Open).Operation("Close", &InventoryUIManager::Close);
    type.Property("isOpen", &InventoryUIManager::IsOpen);
    type.Static("OpenInventory", &OpenInventory).Static("CloseInventory", &CloseInventory);
}

void InventoryUIManager::WhenCreated() {
    // The base call must come first: it sets the instance through which OnDragItem finds the image
    // to hide.
    SingleItemWindow::WhenCreated();
    OnDragItem(nullptr, false);
}

void InventoryUIManager::RequireInstance() {
    if (!Instance()) Create(DatabaseInventory::Settings().inventoryUITemplate, DEFAULT_UI_PATH);
}

void InventoryUIManager::OpenInventory() {
    RequireInstance();
    Instance()->Open();
}

void InventoryUIManager::Open() {
    // Skipping Show on an open window keeps it from pausing and announcing a second time.
    if (!IsOpen()) Show();
}

void InventoryUIManager::OnDragItem(Ref<Sprite> sprite, bool dragging) {
    const Ref<Image> floating = Instance() ? Instance()->floatingItem : nullptr;
    if (!floating) return;
    floating->Owner()->SetActive(dragging);
    // Ending a drag only hides the image, so the sprite may be null then.
    if (!dragging) return;
    floating->sprite = sprite;
    floating->GetRect().SetAnchoredPosition(Instance()->GetPointerPositionUnscaled(Input::MousePosition()));
}

Vec2 InventoryUIManager::GetPointerPositionUnscaled(Vec2 position) const {
    return Unscaled(*this, position);
}

}  // namespace Tessarin::Inventory
