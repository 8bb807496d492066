/*
 * Runs the inventory's tiles: showing an item, using it on a click and carrying it by drag to a
 * target. A list keeps one tile per held item, calling Setup once for a new tile and UpdateUI for
 * later changes. During a drag the cursor and the floating picture are shared state outside the
 * tile, so the tile that began the drag must clear them. At its end, the object under the pointer
 * decides what happens to the item.
 */
#include "inventory/widgets/ItemUI.h"

#include "inventory/widgets/DropTargets.h"
#include "inventory/windows/InventoryUIManager.h"
#include "platform/render/Cursor.h"
#include "scripting/core/Hooks.h"

namespace Tessarin::Inventory {

namespace {

/// Above the ground, so that it does not start inside it.
constexpr float DropLift = 0.1f;

/// False if the object has no such component.
template <class Target>
bool Offer(Ref<SceneObject> object, Ref<Item> item) {
    // The result tells whether there was a target, not whether it accepted: a hotbar slot that
    // refuses the item still ends the search.
    const std::vector<Ref<Target>> targets = object->GetAll<Target>();
    for (const Ref<Target> target : targets) target->OnDrop(item);
    return !targets.empty();
}

}  // namespace

void ItemUI::Describe(Type<ItemUI>& type) {
    type.Field("color", &ItemUI::color)
        .Field("containerAmount", &ItemUI::containerAmount)
        .Field("textAmount", &ItemUI::textAmount)
        .Field("equipped", &ItemUI::equipped)
        .Field("eventOnHoverEnter", &ItemUI::eventOnHoverEnter)
        .Field("eventOnHoverExit", &ItemUI::eventOnHoverExit);
    type.Operation("OnClick", &ItemUI::OnClick);
}

// To be called once per tile, since each call adds the pointer handlers again. Whether the tile
// can be dragged is settled here, from the settings at that moment.
void ItemUI::Setup(Ref<Item> shown, int amount) {
    UpdateUI(shown, amount);
    button = Owner()->GetInChildren<Button>();
    PointerEvents& events = *Owner()->GetOrAdd<PointerEvents>();
    if (DatabaseInventory::Settings().onDragGrabItem) {
        events.onBeginDrag.Add(this, &ItemUI::OnDragBegin);
        events.onDrag.Add(this, &ItemUI::OnDragMove);
        events.onEndDrag.Add(this, &ItemUI::OnDragEnd);
    }
    events.onEnter.Add(this, [this] { eventOnHoverEnter.Raise(); });
    events.onExit.Add(this, [this] { eventOnHoverExit.Raise(); });
}

void ItemUI::UpdateUI(Ref<Item> shown, int amount) {
    // Set first, because ShowItem and the lines below read the item from the field.
    item = shown;
    ShowItem();
    if (color) color->color = item->itemColor;
    // The amount's container is switched only together with its label; without a label it stays as
    // it is.
    if (textAmount) ShowAmount(containerAmount, textAmount, amount);
    if (equipped)
        equipped->SetActive(InventoryManager::Instance()->HasEquiped(HookPlayer::Marked(), item->uuid) > 0);
}

void ItemUI::OnClick() {
    Cursor::Set(nullptr);
    InventoryManager::Instance()->ConsumeItem(item->uuid);
    // A static call, so no member of the tile is needed once its item has been consumed.
    InventoryUIManager::OnDragItem(nullptr, false);
}

void ItemUI::ShowFloating() const {
    if (DatabaseInventory::Settings().onDragGrabItem && item->sprite)
        InventoryUIManager::OnDragItem(item->sprite, true);
}

void ItemUI::OnDragBegin(SharedPointerEvent pointer) {
    const auto& settings = DatabaseInventory::Settings();
    if (settings.cursorDrag) Cursor::Set(settings.cursorDrag, settings.cursorDragHotspot);
    dragging = true;
    ShowFloating();
    pointer->used = true;
}

// The event is marked as used only over a tile. Over anything else just the floating picture is
// kept up.
void ItemUI::OnDragMove(SharedPointerEvent pointer) {
    ShowFloating();
    const Ref<ItemUI> under = pointer->hit.object ? pointer->hit.object->Get<ItemUI>() : nullptr;
    if (!under) return;
    HighlightButton(button, true);
    HighlightButton(under->button, true);
    pointer->used = true;
}

void ItemUI::StopDragging() {
    // Lets only the first call after a drag's start through. Without it, disabling an idle tile
    // would clear the cursor and picture of another tile's drag, and a normal end followed by
    // disabling would clear them twice.
    if (!std::exchange(dragging, false)) return;
    if (DatabaseInventory::Settings().cursorDrag) Cursor::Set(nullptr);
    InventoryUIManager::OnDragItem(nullptr, false);
}

void ItemUI::OnDragEnd(SharedPointerEvent pointer) {
    // Comes before the drop, so the shared drag state is cleared whatever the drop does to the
    // tile.
    StopDragging();
    if (pointer->hit.object) DropOn(pointer->hit);
    pointer->used = true;
}

// The order decides which kind wins on an object with several: igniters, then equipment slots,
// then hotbar slots, then another tile. The world comes last, and only for an object without a
// RectTransform, so a drop on some other part of the interface does nothing.
void ItemUI::DropOn(const PointerHit& hit) {
    if (Offer<IgniterDropToConsume>(hit.object, item) || Offer<EquipSlotUI>(hit.object, item) ||
        Offer<HotbarUI>(hit.object, item))
        return;
    if (const Ref<ItemUI> other = hit.object->Get<ItemUI>()) {
        // Covers a drop on the tile itself, and keeps an item from being combined with itself.
        if (other->item == item) return;
        HighlightButton(button, false);
        HighlightButton(other->button, false);
        InventoryManager::Instance()->UseRecipe(item->uuid, other->item->uuid);
    } else if (!hit.object->Get<RectTransform>()) {
        DropInWorld(hit.worldPosition + Axis::Up * DropLift);
    }
}

void ItemUI::DropInWorld(Vec3 point) const {
    const auto& settings = DatabaseInventory::Settings();
    const Ref<SceneObject> player = HookPlayer::Marked();
    if (!player || !settings.canDropItems) return;
    // The point is pulled towards the player if it is too far: with a maximum of 3, a point 10
    // away becomes one 3 away on the same line.
    InventoryManager::Instance()->DropItem(
        item, MoveTowards(player->Position(), point, settings.dropItemMaxDistance));
}

// Puts on the pressed look by hand, in the way the button's own transition would show it.
// Switching it off gives white for a tint, the image's own sprite for a swap, and the normal
// trigger for an animation.
void ItemUI::HighlightButton(Ref<Button> button, bool on) {
    if (!button) return;
    const Ref<Image> face = button->TargetImage();
    switch (button->transition) {
        case Selectable::Transition::ColorTint:
            if (face) face->color = on ? button->colors.pressed : Color::White();
            break;
        case Selectable::Transition::SpriteSwap:
            if (face) face->overrideSprite = on ? button->sprites.pressed : face->sprite;
            break;
        case Selectable::Transition::Animation:
            if (const auto animator = button->Owner()->Get<Animator>())
                animator->SetTrigger(on ? button->triggers.pressed : button->triggers.normal);
            break;
        case Selectable::Transition::None: break;
    }
}

void ItemsListUI::Describe(Type<ItemsListUI>& type) {
    type.Field("container", &ItemsListUI::container)
        .Field("tileTemplate", &ItemsListUI::tileTemplate)
        .Field("itemTypes", &ItemsListUI::itemTypes);
    type.Operation("SetItemTypes", &ItemsListUI::SetItemTypes)
        .Operation("UpdateItems", &ItemsListUI::UpdateItems);
}

void ItemsListUI::SetItemTypes(int mask) {
    itemTypes = mask;
    UpdateItems();
}

void ItemsListUI::UpdateItems() {
    // Without a template no tile can be made, and those it has are left as they are.
    if (!tileTemplate)
        return Log::Error("No inventory item UI prefab found. Fill the required field at {0}",
                          "Tessarin/Preferences and head to Inventory -> Settings");
    const Ref<InventoryManager> inventory = InventoryManager::Instance();
    const std::vector<Ref<Item>> held = inventory->HeldItems(itemTypes);
    // Tiles are matched by item id, so an item that stays held keeps its tile, and one no longer
    // held, or outside the mask, loses it.
    KeepViews(currentItems, held, tileTemplate, container, [&](ItemUI& tile, Ref<Item> item, bool isNew) {
        const int amount = inventory->GetInventoryAmountOfItem(item->uuid);
        isNew ? tile.Setup(item, amount) : tile.UpdateUI(item, amount);
    });
}

}  // namespace Tessarin::Inventory
