#pragma once

#include "inventory/trade/Container.h"
#include "inventory/widgets/ItemView.h"
#include "inventory/windows/ItemWindow.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/controls/ScrollView.h"

namespace Tessarin::Inventory {

class ContainerUIManager;

/// A row of the container window. A click moves one unit to the other side.
class IContainerUIItem : public ItemView {
public:
    Ref<SceneObject> wrapAmount;
    Ref<Text> textAmount;

    static void Describe(Type<IContainerUIItem>& type);

    /// `data` is what the row shows: the container's entry for a row of the container, the item for one of
    /// the player.
    virtual void Setup(Ref<ContainerUIManager> manager, const Value& data) = 0;
    void UpdateUI();
    virtual void OnClickButton() = 0;
    virtual int GetAmount() const = 0;

protected:
    Ref<ContainerUIManager> containerUIManager;
};

class ContainerUIItemBox final : public IContainerUIItem {
public:
    /// A copy of the entry, which the window renews each time it goes over the container.
    Container::ItemData containerData;

    static void Describe(Type<ContainerUIItemBox>& type);

    void Setup(Ref<ContainerUIManager> manager, const Value& data) override;
    void OnClickButton() override;
    int GetAmount() const override { return containerData.amount; }
};

class ContainerUIItemPlayer final : public IContainerUIItem {
public:
    void Setup(Ref<ContainerUIManager> manager, const Value& data) override;
    void OnClickButton() override;
    int GetAmount() const override;
};

/// The window in which items move between a container and the player.
class ContainerUIManager final : public SingleItemWindow<ContainerUIManager> {
public:
    static constexpr int TIME_LAYER = 202;
    static constexpr const char* DEFAULT_UI_PATH = "Tessarin/Inventory/ContainerUI";

    ContainerUIManager() : SingleItemWindow(TIME_LAYER, "containerRoot") {}

    Ref<ScrollView> scrollContainer;
    Ref<ScrollView> scrollPlayer;
    int playerTypes = ItemType::All;
    Ref<SceneObject> itemUITemplateContainer;
    Ref<SceneObject> itemUITemplatePlayer;
    Ref<Container> currentContainer;
    /// These hear the id of an item that a row moved into the container, or out of it.
    Event<int> onAdd;
    Event<int> onRemove;
    Event<> onTakeAll;
    Ref<Button> buttonTakeAll;

    static void Describe(Type<ContainerUIManager>& type);

    static void RequireInstance(Ref<Container> container);
    static void OpenContainer(Ref<Container> container);
    static void CloseContainer() { CloseInstance(); }
    static bool IsContainerOpen() { return IsInstanceOpen(); }

    /// If it shows another container, it turns to this one at once.
    void Open(Ref<Container> container);
    void ChangePlayerTypes(int mask);
    void UpdateItems();
    void UpdateContainerItems();
    void UpdatePlayerItems();
    void GetAllItemsFromContainer();

    void WhenCreated() override;

private:
    void Announce(bool open) override;
    void StopListening() override;

    ItemViews<ContainerUIItemBox> containerItems;
    ItemViews<ContainerUIItemPlayer> playerItems;
};

}  // namespace Tessarin::Inventory
