#include "inventory/windows/ContainerUIManager.h"

namespace Tessarin::Inventory {

void IContainerUIItem::Describe(Type<IContainerUIItem>& type) {
    type.Field("wrapAmount", &IContainerUIItem::wrapAmount)
        .Field("textAmount", &IContainerUIItem::textAmount);
    type.Operation("OnClickButton", &IContainerUIItem::OnClickButton);
}

void IContainerUIItem::Setup(Ref<ContainerUIManager> manager, Ref<Item> shown) {
    containerUIManager = manager;
    item = shown;
    UpdateUI();
}

void IContainerUIItem::UpdateUI() {
    if (!item) return;
    ShowItem();
    if (wrapAmount) ShowAmount(wrapAmount, textAmount, GetAmount());
}

int ContainerUIItemBox::GetAmount() const {
    return containerUIManager->currentContainer->GetAmount(item->uuid);
}

void ContainerUIItemBox::OnClickButton() {
    if (containerUIManager->currentContainer->GiveToPlayer(item->uuid, 1) > 0)
        containerUIManager->onRemove.Raise(item->uuid);
}

int ContainerUIItemPlayer::GetAmount() const {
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
    if (Instance()) return;
    const Ref<SceneObject> own = container->containerUI;
    Create(own ? own : DatabaseInventory::Settings().containerUITemplate, DEFAULT_UI_PATH);
}

void ContainerUIManager::OpenContainer(Ref<Container> container) {
    RequireInstance(container);
    Instance()->Open(container);
}

void ContainerUIManager::Open(Ref<Container> container) {
    StopListening();
    currentContainer = container;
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
    if (!currentContainer) return;
    currentContainer->RemoveOnAddListener({this, &ContainerUIManager::UpdateContainerItems});
    currentContainer->RemoveOnRemoveListener({this, &ContainerUIManager::UpdateContainerItems});
}

void ContainerUIManager::Announce(bool open) {
    InventoryManager::Instance()->eventContainerUI.Raise(
        open, currentContainer ? currentContainer->Owner() : nullptr);
}

void ContainerUIManager::ChangePlayerTypes(int mask) {
    playerTypes = mask;
    UpdateItems();
}

void ContainerUIManager::UpdateItems() {
    UpdateContainerItems();
    UpdatePlayerItems();
}

void ContainerUIManager::UpdateContainerItems() {
    if (!currentContainer) return;
    std::vector<Ref<Item>> stored;
    for (const Container::ItemData& entry : currentContainer->GetItems()) {
        if (const Ref<Item> item = InventoryManager::Instance()->FindItem(entry.uuid)) stored.push_back(item);
    }
    ShowRows(containerItems, stored, itemUITemplateContainer, scrollContainer);
}

void ContainerUIManager::UpdatePlayerItems() {
    ShowRows(playerItems, InventoryManager::Instance()->HeldItems(playerTypes), itemUITemplatePlayer,
             scrollPlayer);
}

void ContainerUIManager::ShowRows(ItemViews<IContainerUIItem>& rows, const std::vector<Ref<Item>>& items,
                                  Ref<SceneObject> template_, Ref<ScrollView> list) {
    KeepViews(rows, items, template_, list->content->Owner(),
              [&](IContainerUIItem& row, Ref<Item> item, bool) { row.Setup(this, item); });
}

void ContainerUIManager::GetAllItemsFromContainer() {
    currentContainer->GiveAllToPlayer();
    onTakeAll.Raise();
}

}  // namespace Tessarin::Inventory
