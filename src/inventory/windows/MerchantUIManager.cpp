/*
 * Runs the trade window: one list of rows offers the merchant's wares, the other the player's
 * items that can be sold. Open stores the merchant, shows the panel, builds both lists and then
 * listens for changes of the player's currency and inventory. A click on a row asks
 * MerchantManager for a trade of one unit and raises the window's event for success or refusal.
 * Rows keep a reference to the window and read its currentMerchant whenever they refresh, so that
 * field must be set before any row is set up.
 */
#include "inventory/windows/MerchantUIManager.h"

#include "inventory/trade/MerchantManager.h"

namespace Tessarin::Inventory {

void IMerchantUIItem::Describe(Type<IMerchantUIItem>& type) {
    type.Field("textPrice", &IMerchantUIItem::textPrice).Field("wrapAmount", &IMerchantUIItem::wrapAmount);
    type.Operation("UpdateUI", &IMerchantUIItem::UpdateUI)
        .Operation("OnClickButton", &IMerchantUIItem::OnClickButton);
}

void MerchantUIItemSeller::Describe(Type<MerchantUIItemSeller>& type) {
    type.Field("ware", &MerchantUIItemSeller::ware)
        .Field("canvasGroup", &MerchantUIItemSeller::canvasGroup)
        .Field("textCurrentAmount", &MerchantUIItemSeller::textCurrentAmount)
        .Field("textMaxAmount", &MerchantUIItemSeller::textMaxAmount);
}

void MerchantUIItemSeller::Setup(Ref<MerchantUIManager> manager, const std::vector<Value>& parameters) {
    merchantUIManager = manager;
    // This copies the ware, so its limit and maximum stay as they were when the row was built,
    // while stock and price are asked for again at each update.
    ware = *parameters.at(0).As<std::shared_ptr<Merchant::Ware>>();
    item = ware.item.item;
    UpdateUI();
}

void MerchantUIItemSeller::UpdateUI() {
    const Ref<Merchant> merchant = merchantUIManager->currentMerchant;
    const int stock = MerchantManager::Instance()->GetMerchantAmount(merchant, item);
    const int64_t price = merchant->Asks(*item);
    ShowItem();
    ShowNumber(textPrice, price);
    if (wrapAmount) wrapAmount->SetActive(ware.limitAmount);
    ShowNumber(textCurrentAmount, stock);
    ShowNumber(textMaxAmount, ware.maxAmount);
    // The price must be covered, and a limited ware must also be in stock. At a price of 50, a
    // player with 50 can click a limited ware with stock 1, but not at stock 0; for an unlimited
    // ware the stock is ignored. With 49 neither can be clicked.
    if (canvasGroup)
        canvasGroup->interactable =
            InventoryManager::Instance()->GetCurrency() >= price && (!ware.limitAmount || stock > 0);
}

void MerchantUIItemSeller::OnClickButton() {
    const MerchantUIManager& window = *merchantUIManager;
    // A refused purchase ends here with onCantBuy, so onBuy is raised only for a unit that was
    // really bought.
    if (!MerchantManager::Instance()->BuyFromMerchant(window.currentMerchant, item, 1))
        return window.onCantBuy.Raise(item->uuid);
    // The row is redrawn before onBuy is raised, so its listeners find the new stock on display.
    UpdateUI();
    window.onBuy.Raise(item->uuid);
}

void MerchantUIItemPlayer::Describe(Type<MerchantUIItemPlayer>& type) {
    type.Field("textAmount", &MerchantUIItemPlayer::textAmount);
}

void MerchantUIItemPlayer::Setup(Ref<MerchantUIManager> manager, const std::vector<Value>& parameters) {
    merchantUIManager = manager;
    item = parameters.at(0).As<Ref<Item>>();
    UpdateUI();
}

void MerchantUIItemPlayer::UpdateUI() {
    // Without an item or a merchant there is no price to ask for, and the row keeps what it
    // showed.
    if (!item || !merchantUIManager->currentMerchant) return;
    ShowItem();
    ShowNumber(textPrice, merchantUIManager->currentMerchant->Pays(*item));
    // The count is the player's total for this item's id, read anew at each update; rows without
    // the wrapper skip it.
    if (wrapAmount)
        ShowAmount(wrapAmount, textAmount,
                   InventoryManager::Instance()->GetInventoryAmountOfItem(item->uuid));
}

void MerchantUIItemPlayer::OnClickButton() {
    const MerchantUIManager& window = *merchantUIManager;
    if (!MerchantManager::Instance()->SellToMerchant(window.currentMerchant, item, 1))
        return window.onCantSell.Raise(item->uuid);
    UpdateUI();
    window.onSell.Raise(item->uuid);
}

void MerchantUIManager::Describe(Type<MerchantUIManager>& type) {
    type.Field("scrollMerchant", &MerchantUIManager::scrollMerchant)
        .Field("scrollPlayer", &MerchantUIManager::scrollPlayer)
        .Field("textTitle", &MerchantUIManager::textTitle)
        .Field("textDescription", &MerchantUIManager::textDescription)
        .Field("playerTypes", &MerchantUIManager::playerTypes)
        .Field("itemUITemplateSeller", &MerchantUIManager::itemUITemplateSeller)
        .Field("itemUITemplatePlayer", &MerchantUIManager::itemUITemplatePlayer)
        .Field("currentMerchant", &MerchantUIManager::currentMerchant)
        .Field("onBuy", &MerchantUIManager::onBuy)
        .Field("onCantBuy", &MerchantUIManager::onCantBuy)
        .Field("onSell", &MerchantUIManager::onSell)
        .Field("onCantSell", &MerchantUIManager::onCantSell);
    type.Operation("Open", &MerchantUIManager::Open)
        .Operation("Close", &MerchantUIManager::Close)
        .Operation("ChangePlayerTypes", &MerchantUIManager::ChangePlayerTypes)
        .Operation("UpdateItems", &MerchantUIManager::UpdateItems);
    type.Property("isOpen", &MerchantUIManager::IsOpen);
}

void MerchantUIManager::RequireInstance(Ref<Merchant> merchant) {
    // An existing window is reused for any merchant, so a merchant's own template counts only if
    // no window exists yet.
    if (Instance()) return;
    const Ref<SceneObject> own = merchant->merchantUI;
    Create(own ? own : DatabaseInventory::Settings().merchantUITemplate, DEFAULT_UI_PATH);
}

void MerchantUIManager::OpenMerchant(Ref<Merchant> merchant) {
    RequireInstance(merchant);
    Instance()->Open(merchant);
}

void MerchantUIManager::Open(Ref<Merchant> merchant) {
    // Opened again, it listens twice; a close removes both.
    currentMerchant = merchant;
    // Show fails without a panel, and also when a listener closes the window while it is being
    // announced. In that second case StopListening has already run, so going on would leave a
    // closed window subscribed to both events.
    if (!Show()) return;
    BuildSellerItemsUI(merchant);
    UpdatePlayerItems();
    ShowText(textTitle, merchant->title);
    ShowText(textDescription, merchant->description);
    InventoryManager::Instance()->eventChangePlayerCurrency.Add(this, &MerchantUIManager::UpdateItems);
    InventoryManager::Instance()->eventChangePlayerInventory.Add(this, &MerchantUIManager::UpdateItems);
}

void MerchantUIManager::StopListening() {
    // Close calls this through the base class. Object and method must match what Open added, or
    // the window would go on refreshing after it closed.
    InventoryManager::Instance()->eventChangePlayerCurrency.Remove(this, &MerchantUIManager::UpdateItems);
    InventoryManager::Instance()->eventChangePlayerInventory.Remove(this, &MerchantUIManager::UpdateItems);
}

void MerchantUIManager::ChangePlayerTypes(int mask) {
    playerTypes = mask;
    UpdateItems();
}

void MerchantUIManager::UpdateItems() {
    // Wares are only redrawn, since a trade changes their stock and whether they can be afforded
    // but not which rows exist. The player's list is matched against the items held, because
    // selling the last unit or gaining a new item changes its rows.
    for (const auto& [uuid, row] : merchantItems) row->UpdateUI();
    UpdatePlayerItems();
}

void MerchantUIManager::BuildSellerItemsUI(Ref<Merchant> merchant) {
    const Ref<SceneObject> list = scrollMerchant->content->Owner();
    // Rows of the merchant shown before are dropped, together with the lookup that still refers to
    // them.
    for (const Ref<SceneObject> row : list->Children()) Destroy(row);
    merchantItems.clear();
    for (const Merchant::Ware& ware : merchant->warehouse.wares) {
        // Rows are keyed by item id, so the first ware of an item wins: wares with ids 4, 7, 4
        // give two rows. Wares without an item are skipped before their id is read.
        if (!ware.item.item || merchantItems.Find(ware.item.Id())) continue;
        const auto row = CopyOf(itemUITemplateSeller, list)->Get<MerchantUIItemSeller>();
        row->Setup(this, {AnyRecord::Of(ware)});
        merchantItems[ware.item.Id()] = row;
    }
}

void MerchantUIManager::UpdatePlayerItems() {
    std::vector<Ref<Item>> sellable = InventoryManager::Instance()->HeldItems(playerTypes);
    // The type mask alone does not decide: an item of a wanted type still gets no row if it cannot
    // be sold.
    std::erase_if(sellable, [](Ref<Item> item) { return !item->canBeSold; });
    KeepViews(playerItems, sellable, itemUITemplatePlayer, scrollPlayer->content->Owner(),
              [&](MerchantUIItemPlayer& row, Ref<Item> item, bool isNew) {
                  // Setup ends with UpdateUI, so a new row is filled in at once and a kept one
                  // needs only the refresh.
                  isNew ? row.Setup(this, {item}) : row.UpdateUI();
              });
}

}  // namespace Tessarin::Inventory
