/*
 * Supplies instant actions that open and close the inventory, container and merchant windows, bind
 * and unbind hotbar slots, and filter an item list. The window actions call static functions of
 * the matching UI manager; the hotbar and list actions work on a component they are pointed at.
 * Where a target or reference is needed but not found, the action does nothing and logs nothing.
 * The conditions and igniters for the same windows live beside this code and read the state these
 * actions change.
 */
#include "inventory/widgets/DropTargets.h"
#include "inventory/widgets/ItemUI.h"
#include "inventory/windows/ContainerUIManager.h"
#include "inventory/windows/InventoryUIManager.h"
#include "inventory/windows/MerchantUIManager.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/targets/TargetSceneObject.h"

namespace Tessarin::Inventory {

namespace {

class ActionInventoryMenu final : public InstantAction {
public:
    // Has a single value for now. Run returns early for any other, so a value added later would
    // not open or close the inventory window by accident.
    NESTED_ENUM(MENU_TYPE, Inventory);
    NESTED_ENUM(ACTION_TYPE, Open, Close);

    MENU_TYPE menuType = MENU_TYPE::Inventory;
    ACTION_TYPE actionType = ACTION_TYPE::Open;

    static void Describe(Type<ActionInventoryMenu>& type) {
        type.Field("menuType", &ActionInventoryMenu::menuType)
            .Field("actionType", &ActionInventoryMenu::actionType);
    }

    // `return` with a void call is legal in a void function and ends the run after closing.
    void Run(Ref<SceneObject>) override {
        if (menuType != MENU_TYPE::Inventory) return;
        if (actionType == ACTION_TYPE::Close) return InventoryUIManager::CloseInventory();
        InventoryUIManager::OpenInventory();
    }
};

class ActionContainerUI final : public InstantAction {
public:
    NESTED_ENUM(Action, Open, Close);

    // Used for opening alone. By default the container is looked for on the invoker.
    TargetSceneObject container{SceneObjectSource::Invoker};
    Action action = Action::Open;

    static void Describe(Type<ActionContainerUI>& type) {
        type.Field("container", &ActionContainerUI::container).Field("action", &ActionContainerUI::action);
    }

    // Close comes first because it needs no container: CloseContainer takes no argument, so the
    // action can close the window even when the target cannot be resolved.
    void Run(Ref<SceneObject> invoker) override {
        if (action == Action::Close) return ContainerUIManager::CloseContainer();
        if (const auto chest = container.GetComponent<Container>(invoker))
            ContainerUIManager::OpenContainer(chest);
    }
};

class ActionMerchantMenu final : public InstantAction {
public:
    NESTED_ENUM(ACTION_TYPE, Open, Close);

    ACTION_TYPE actionType = ACTION_TYPE::Open;
    // A direct reference, not a target resolved from the invoker, so it is the same merchant
    // whoever runs the action.
    Ref<Merchant> merchant;

    static void Describe(Type<ActionMerchantMenu>& type) {
        type.Field("actionType", &ActionMerchantMenu::actionType)
            .Field("merchant", &ActionMerchantMenu::merchant);
    }

    // Closing ignores `merchant`; opening without one is a no-op.
    void Run(Ref<SceneObject>) override {
        if (actionType == ACTION_TYPE::Close) return MerchantUIManager::CloseMerchant();
        if (merchant) MerchantUIManager::OpenMerchant(merchant);
    }
};

class ActionHotbarBind final : public InstantAction {
public:
    TargetSceneObject hotbar;
    ItemHolder item;

    static void Describe(Type<ActionHotbarBind>& type) {
        type.Field("hotbar", &ActionHotbarBind::hotbar).Field("item", &ActionHotbarBind::item);
    }

    // Passes the item itself, not its id. The target must carry a HotbarUI, or nothing is bound.
    void Run(Ref<SceneObject> invoker) override {
        if (const auto slot = hotbar.GetComponent<HotbarUI>(invoker)) slot->BindItem(item.item);
    }
};

class ActionHotbarUnbind final : public InstantAction {
public:
    TargetSceneObject hotbar;

    static void Describe(Type<ActionHotbarUnbind>& type) {
        type.Field("hotbar", &ActionHotbarUnbind::hotbar);
    }

    // Needs the slot alone, since UnbindItem takes no item.
    void Run(Ref<SceneObject> invoker) override {
        if (const auto slot = hotbar.GetComponent<HotbarUI>(invoker)) slot->UnbindItem();
    }
};

class ActionItemsListType final : public InstantAction {
public:
    Ref<ItemsListUI> itemsListUI;
    // Starts as All, so an action left at its default asks the list for every type.
    int itemTypes = ItemType::All;

    static void Describe(Type<ActionItemsListType>& type) {
        type.Field("itemsListUI", &ActionItemsListType::itemsListUI)
            .Field("itemTypes", &ActionItemsListType::itemTypes);
    }

    // Sets the filter on the referenced list. Without a list there is nothing to filter and the
    // run ends.
    void Run(Ref<SceneObject>) override {
        if (itemsListUI) itemsListUI->SetItemTypes(itemTypes);
    }
};

}  // namespace

// The order of these calls follows the classes above; all six name IAction as their base.
void RegisterItemWindowActions(TypeRegistry& types) {
    types.Add<ActionInventoryMenu, IAction>("ActionInventoryMenu");
    types.Add<ActionContainerUI, IAction>("ActionContainerUI");
    types.Add<ActionMerchantMenu, IAction>("ActionMerchantMenu");
    types.Add<ActionHotbarBind, IAction>("ActionHotbarBind");
    types.Add<ActionHotbarUnbind, IAction>("ActionHotbarUnbind");
    types.Add<ActionItemsListType, IAction>("ActionItemsListType");
}

}  // namespace Tessarin::Inventory
