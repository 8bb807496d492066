/*
 * Shows a container's items beside the player's and moves units between them. Opening subscribes
 * the window to the container and to the inventory, and each event rebuilds the matching list,
 * reusing the rows of items that remain. A click on a row asks the container to move one unit; the
 * lists follow from the events, not from the click. Only one container is followed at a time, so
 * the old one must be let go before the next is set.
 */
#include "inventory/windows/ContainerUIManager.h"

namespace Tessarin::Inventory {

void IContainerUIItem::Describe(Type<IContainerUIItem>& type) {
    type.Field("wrapAmount", &IContainerUIItem::wrapAmount)
        .Field("textAmount", &IContainerUIItem::textAmount);
    type.Operation("OnClickButton", &IContainerUIItem::OnClickButton);
}

void IContainerUIItem::UpdateUI() {
    // The item can be null when a container holds an id that the inventory does not know; such a
    // row is left undrawn.
    if (!item) return;
    ShowItem();
    if (wrapAmount) ShowAmount(wrapAmount, textAmount, GetAmount());
}

void ContainerUIItemBox::Describe(Type<ContainerUIItemBox>& type) {
    type.Field("containerData", &ContainerUIItemBox::containerData);
}

// The data must hold an ItemData, as it is dereferenced unchecked. The row keeps its own copy, so
// later changes in the container reach it only when UpdateContainerItems replaces that copy.
void ContainerUIItemBox::Setup(Ref<ContainerUIManager> manager, const Value& data) {
    containerUIManager = manager;
    containerData = *data.As<std::shared_ptr<Container::ItemData>>();
    item = InventoryManager::Instance()->FindItem(containerData.uuid);
    UpdateUI();
}

void ContainerUIItemBox::OnClickButton() {
    // The container returns how many units it moved; a move that fails, giving 0, raises no event.
    if (containerUIManager->currentContainer->GiveToPlayer(item->uuid, 1) > 0)
        containerUIManager->onRemove.Raise(item->uuid);
}

void ContainerUIItemPlayer::Setup(Ref<ContainerUIManager> manager, const Value& data) {
    containerUIManager = manager;
    item = data.As<Ref<Item>>();
    UpdateUI();
}

int ContainerUIItemPlayer::GetAmount() const {
    // Asked anew at each drawing, so unlike a container's row this one needs no fresh data before
    // a redraw.
    return InventoryManager::Instance()->GetInventoryAmountOfItem(item->uuid);
}

void ContainerUIItemPlayer::OnClickButton() {
    if (containerUIManager->currentContainer->TakeFromPlayer(item->uuid, 1) > 0)
        containerUIManager->onAdd.Raise(item->uuid);
}

void ContainerUIManager::Describe(Type<ContainerUIManager>& type) {
    type.Field("scrollContainer", &ContainerUIManager::scrollContainer)
        .Field("scrollPlayer", &ContainerUIManager::scrollPlayer)
        .Field("playerTypes", &ContainerUIManager::playerTypes)
        .Field("itemUITemplateContainer", &ContainerUIManager::itemUITemplateContainer)
        .Field("itemUITemplatePlayer", &ContainerUIManager::itemUITemplatePlayer)
        .Field("currentContainer", &ContainerUIManager::currentContainer)
        .Field("onAdd", &ContainerUIManager::onAdd)
        .Field("onRemove", &ContainerUIManager::onRemove)
        .Field("onTakeAll", &ContainerUIManager::onTakeAll)
        .Field("buttonTakeAll", &ContainerUIManager::buttonTakeAll);
    type.Operation("Open", &ContainerUIManager::Open)
        .Operation("Close", &ContainerUIManager::Close)
        .Operation("ChangePlayerTypes", &ContainerUIManager::ChangePlayerTypes)
        .Operation("UpdateItems", &ContainerUIManager::UpdateItems)
        .Operation("GetAllItemsFromContainer", &ContainerUIManager::GetAllItemsFromContainer);
    type.Property("isOpen", &ContainerUIManager::IsOpen);
}

void ContainerUIManager::WhenCreated() {
    SingleItemWindow::WhenCreated();
    if (buttonTakeAll) buttonTakeAll->onClick.Add(this, &ContainerUIManager::GetAllItemsFromContainer);
}

void ContainerUIManager::RequireInstance(Ref<Container> container) {
    // An existing window is kept, even if this container names a different one: the container's
    // own template counts only when the window is first created.
    if (Instance()) return;
    const Ref<SceneObject> own = container->containerUI;
    Create(own ? own : DatabaseInventory::Settings().containerUITemplate, DEFAULT_UI_PATH);
}

void ContainerUIManager::OpenContainer(Ref<Container> container) {
    RequireInstance(container);
    Instance()->Open(container);
}

void ContainerUIManager::Open(Ref<Container> container) {
    // Has to run while currentContainer still names the old container, or its listeners would stay
    // behind. It also keeps a second opening of the same container from subscribing twice.
    StopListening();
    currentContainer = container;
    // If the window does not show, the container stays set, but nothing is drawn or subscribed.
    if (!Show()) return;
    UpdateItems();
    InventoryManager::Instance()->eventChangePlayerCurrency.Add(this, &ContainerUIManager::UpdatePlayerItems);
    InventoryManager::Instance()->eventChangePlayerInventory.Add(this,
                                                                 &ContainerUIManager::UpdatePlayerItems);
    container->AddOnAddListener({this, &ContainerUIManager::UpdateContainerItems});
    container->AddOnRemoveListener({this, &ContainerUIManager::UpdateContainerItems});
}

void ContainerUIManager::StopListening() {
    InventoryManager::Instance()->eventChangePlayerCurrency.Remove(this,
                                                                   &ContainerUIManager::UpdatePlayerItems);
    InventoryManager::Instance()->eventChangePlayerInventory.Remove(this,
                                                                    &ContainerUIManager::UpdatePlayerItems);
    // The inventory's listeners are removed even without a container; only the container's own
    // need one.
    if (!currentContainer) return;
    currentContainer->RemoveOnAddListener({this, &ContainerUIManager::UpdateContainerItems});
    currentContainer->RemoveOnRemoveListener({this, &ContainerUIManager::UpdateContainerItems});
}

void ContainerUIManager::Announce(bool open) {
    // Listeners get null for the object when no container has been set.
    InventoryManager::Instance()->eventContainerUI.Raise(
        open, currentContainer ? currentContainer->Owner() : nullptr);
}

void ContainerUIManager::ChangePlayerTypes(int mask) {
    playerTypes = mask;
    UpdateItems();
}

// The two halves are separate so that an event from one side redraws only that side's list.
void ContainerUIManager::UpdateItems() {
    UpdateContainerItems();
    UpdatePlayerItems();
}

void ContainerUIManager::UpdateContainerItems() {
    if (!currentContainer) return;
    std::vector<Ref<Item>> stored;
    // KeepViews hands back only the item, so the entry with its amount is found again by id.
    std::map<int, Container::ItemData> entries;
    for (const Container::ItemData& entry : currentContainer->GetItems()) {
        const Ref<Item> item = InventoryManager::Instance()->FindItem(entry.uuid);
        // Unknown items and used-up entries get no row, and a row they had before is removed by
        // KeepViews.
        if (!item || entry.amount <= 0) continue;
        stored.push_back(item);
        entries[entry.uuid] = entry;
    }
    KeepViews(containerItems, stored, itemUITemplateContainer, scrollContainer->content->Owner(),
              [&](ContainerUIItemBox& row, Ref<Item> item, bool isNew) {
                  const Container::ItemData& entry = entries[item->uuid];
                  // A new row needs Setup for its link to this window, without which its button
                  // could not reach the container.
                  if (isNew) return row.Setup(this, AnyRecord::Of(entry));
                  // Replaced before the redraw, so that the row does not draw from its old copy.
                  row.containerData = entry;
                  row.UpdateUI();
              });
}

void ContainerUIManager::UpdatePlayerItems() {
    // The mask in playerTypes limits only this list; the container's side shows every type.
    KeepViews(playerItems, InventoryManager::Instance()->HeldItems(playerTypes), itemUITemplatePlayer,
              scrollPlayer->content->Owner(), [&](ContainerUIItemPlayer& row, Ref<Item> item, bool isNew) {
                  isNew ? row.Setup(this, item) : row.UpdateUI();
              });
}

// Needs a container to be set. The event is raised however much was moved, even for an empty
// container.
void ContainerUIManager::GetAllItemsFromContainer() {
    currentContainer->GiveAllToPlayer();
    onTakeAll.Raise();
}

}  // namespace Tessarin::Inventory
