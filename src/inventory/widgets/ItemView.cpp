/*
 * Gives tiles, rows and labels their shared drawing helpers, and lets displays follow the
 * inventory. A display subscribes and draws when enabled, and unsubscribes when disabled.
 */
#include "inventory/widgets/ItemView.h"

#include "platform/interface/Canvas.h"

namespace Tessarin::Inventory {

void ItemView::Describe(Type<ItemView>& type) {
    type.Field("item", &ItemView::item)
        .Field("image", &ItemView::image)
        .Field("textName", &ItemView::textName)
        .Field("textDescription", &ItemView::textDescription);
}

void ItemView::ShowItem() const {
    // An item without a sprite leaves the image as it was.
    if (image && item->sprite) image->sprite = item->sprite;
    ShowText(textName, item->itemName.GetText());
    ShowText(textDescription, item->itemDescription.GetText());
}

void ItemView::ShowAmount(Ref<SceneObject> wrap, Ref<Text> label, int amount) {
    // Only exactly 1 hides it, so an amount of 0 is shown.
    if (wrap) wrap->SetActive(amount != 1);
    ShowNumber(label, amount);
}

void ShowText(Ref<Text> label, std::string text) {
    if (label) label->text = std::move(text);
}

Vec2 Unscaled(const Component& widget, Vec2 pixels) {
    const Ref<CanvasScaler> scaler = widget.Owner()->GetInParents<CanvasScaler>();
    return scaler ? pixels / scaler->ScaleFactor() : pixels;
}

// Going off and on again moves the subscription to the current manager and redraws. A disabled
// display must not subscribe, so it is skipped.
void InventoryDisplay::Refresh() {
    if (!IsEnabled()) return;
    WhenDisabled();
    WhenEnabled();
}

void InventoryDisplay::WhenEnabled() {
    followed = InventoryManager::Instance();
    if (!followed) return;
    Change(*followed).Add(this, &InventoryDisplay::UpdateUI);
    UpdateUI();
}

void InventoryDisplay::WhenDisabled() {
    // Uses the manager it subscribed to, as the current instance may by now be another.
    if (followed) Change(*followed).Remove(this, &InventoryDisplay::UpdateUI);
}

}  // namespace Tessarin::Inventory
