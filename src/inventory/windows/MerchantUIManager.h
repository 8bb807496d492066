#pragma once

#include "inventory/trade/Merchant.h"
#include "inventory/widgets/ItemView.h"
#include "inventory/windows/ItemWindow.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/controls/ScrollView.h"

namespace Tessarin::Inventory {

class MerchantUIManager;

/// A row of the merchant window. A click trades one unit.
class IMerchantUIItem : public ItemView {
public:
    Ref<Text> textPrice;
    Ref<SceneObject> wrapAmount;

    static void Describe(Type<IMerchantUIItem>& type);

    /// The first of `parameters` is what the row offers: the ware for a row of the merchant, the item for
    /// one of the player.
    virtual void Setup(Ref<MerchantUIManager> manager, const std::vector<Value>& parameters) = 0;
    virtual void UpdateUI() = 0;
    virtual void OnClickButton() = 0;

protected:
    Ref<MerchantUIManager> merchantUIManager;
};

class MerchantUIItemSeller final : public IMerchantUIItem {
public:
    Merchant::Ware ware;
    /// Interactable while the ware is in stock and the player can pay.
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> textCurrentAmount;
    Ref<Text> textMaxAmount;

    static void Describe(Type<MerchantUIItemSeller>& type);

    void Setup(Ref<MerchantUIManager> manager, const std::vector<Value>& parameters) override;
    void UpdateUI() override;
    void OnClickButton() override;
};

class MerchantUIItemPlayer final : public IMerchantUIItem {
public:
    Ref<Text> textAmount;

    static void Describe(Type<MerchantUIItemPlayer>& type);

    void Setup(Ref<MerchantUIManager> manager, const std::vector<Value>& parameters) override;
    void UpdateUI() override;
    void OnClickButton() override;
};

/// The window in which the player buys from a merchant and sells to it.
class MerchantUIManager final : public SingleItemWindow<MerchantUIManager> {
public:
    static constexpr int TIME_LAYER = 201;
    static constexpr const char* DEFAULT_UI_PATH = "Tessarin/Inventory/MerchantUI";

    MerchantUIManager() : SingleItemWindow(TIME_LAYER, "merchantRoot") {}

    Ref<ScrollView> scrollMerchant;
    Ref<ScrollView> scrollPlayer;
    Ref<Text> textTitle;
    Ref<Text> textDescription;
    int playerTypes = ItemType::All;
    Ref<SceneObject> itemUITemplateSeller;
    Ref<SceneObject> itemUITemplatePlayer;
    Ref<Merchant> currentMerchant;
    /// These hear the item's id.
    Event<int> onBuy;
    Event<int> onCantBuy;
    Event<int> onSell;
    Event<int> onCantSell;

    static void Describe(Type<MerchantUIManager>& type);

    static void RequireInstance(Ref<Merchant> merchant);
    static void OpenMerchant(Ref<Merchant> merchant);
    static void CloseMerchant() { CloseInstance(); }
    static bool IsMerchantOpen() { return IsInstanceOpen(); }

    void Open(Ref<Merchant> merchant);
    void ChangePlayerTypes(int mask);
    void UpdateItems();
    void BuildSellerItemsUI(Ref<Merchant> merchant);
    void UpdatePlayerItems();

private:
    void Announce(bool open) override { InventoryManager::Instance()->eventMerchantUI.Raise(open); }
    void StopListening() override;

    ItemViews<MerchantUIItemSeller> merchantItems;
    ItemViews<MerchantUIItemPlayer> playerItems;
};

}  // namespace Tessarin::Inventory
