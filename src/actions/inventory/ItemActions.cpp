/*
 * Supplies instant actions that add, take, consume, drop, place, combine and trade items, and
 * change the player's coins. Run checks what it needs, then makes a single call, mostly to the
 * InventoryManager singleton; ActionInventoryInstantiate bypasses the manager and copies a
 * template into the scene. The two currency actions share ActionCurrency::ChangeCoins. No action
 * here reports an outcome to its list, so a list that depends on one should test a condition
 * first.
 */
#include "inventory/InventoryManager.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/core/Hooks.h"
#include "scripting/targets/TargetPosition.h"

namespace Tessarin::Inventory {

namespace {

class ActionInventoryItem final : public InstantAction {
public:
    NESTED_ENUM(ITEM_ACTION, Add, Substract, Consume);

    // Consume ignores `amount`; the other two operations pass it on.
    ITEM_ACTION operation = ITEM_ACTION::Add;
    ItemHolder itemHolder;
    int amount = 1;

    static void Describe(Type<ActionInventoryItem>& type) {
        type.Field("operation", &ActionInventoryItem::operation)
            .Field("itemHolder", &ActionInventoryItem::itemHolder)
            .Field("amount", &ActionInventoryItem::amount);
    }

    // An empty holder makes this a silent no-op. The invoker is unnamed because the changes go to
    // the one inventory behind Instance().
    void Run(Ref<SceneObject>) override {
        if (!itemHolder.item) return;
        const Ref<InventoryManager> inventory = InventoryManager::Instance();
        switch (operation) {
            case ITEM_ACTION::Add: inventory->AddItemToInventory(itemHolder.Id(), amount); break;
            case ITEM_ACTION::Substract:
                inventory->SubstractItemFromInventory(itemHolder.Id(), amount);
                break;
            case ITEM_ACTION::Consume: inventory->ConsumeItem(itemHolder.Id()); break;
        }
    }
};

/// Adds or takes coins, with an amount that may come from a variable.
class ActionCurrency final : public InstantAction {
public:
    NESTED_ENUM(CURRENCY_OPERATION, Add, Substract);

    CURRENCY_OPERATION operation = CURRENCY_OPERATION::Add;
    // Resolved to a whole number against the invoker at each run, whereas ActionInventoryCurrency
    // holds a plain int.
    NumberProperty amount;

    static void Describe(Type<ActionCurrency>& type) {
        type.Field("operation", &ActionCurrency::operation).Field("amount", &ActionCurrency::amount);
    }

    // Static, so that ActionInventoryCurrency can call it without an ActionCurrency object. The
    // sign of `amount` is not changed here: taking 5 coins means Substract with 5, not Add with
    // -5.
    static void ChangeCoins(CURRENCY_OPERATION operation, int amount) {
        if (operation == CURRENCY_OPERATION::Add) InventoryManager::Instance()->AddCurrency(amount);
        if (operation == CURRENCY_OPERATION::Substract)
            InventoryManager::Instance()->SubstractCurrency(amount);
    }

    void Run(Ref<SceneObject> invoker) override { ChangeCoins(operation, amount.GetInt(invoker)); }
};

/// The same with a fixed amount.
class ActionInventoryCurrency final : public InstantAction {
public:
    using CURRENCY_OPERATION = ActionCurrency::CURRENCY_OPERATION;

    // The enum is an alias of ActionCurrency's, which is what lets the value go straight into
    // ChangeCoins.
    CURRENCY_OPERATION operation = CURRENCY_OPERATION::Add;
    int amount = 0;

    static void Describe(Type<ActionInventoryCurrency>& type) {
        type.Field("operation", &ActionInventoryCurrency::operation)
            .Field("amount", &ActionInventoryCurrency::amount);
    }

    void Run(Ref<SceneObject>) override { ActionCurrency::ChangeCoins(operation, amount); }
};

class ActionInventoryDropItem final : public InstantAction {
public:
    ItemHolder itemHolder;
    // How far ahead of the player the item lands, as a multiple of the forward vector.
    float distance = 1;

    static void Describe(Type<ActionInventoryDropItem>& type) {
        type.Field("itemHolder", &ActionInventoryDropItem::itemHolder)
            .Field("distance", &ActionInventoryDropItem::distance);
    }

    // Works from the marked player, whoever invoked the action, and does nothing without a player
    // or an item.
    void Run(Ref<SceneObject>) override {
        const Ref<SceneObject> player = HookPlayer::Marked();
        if (!player || !itemHolder.item) return;
        // Takes the item itself and not its id. A player at (2, 0, 3) with forward (0, 0, 1) and a
        // `distance` of 1 drops it at (2, 0, 4).
        InventoryManager::Instance()->DropItem(itemHolder.item,
                                               player->Position() + player->Forward() * distance);
    }
};

/// Puts an item in the world without taking it from anyone.
class ActionInventoryInstantiate final : public InstantAction {
public:
    ItemHolder item;
    TargetPosition target;

    static void Describe(Type<ActionInventoryInstantiate>& type) {
        type.Field("item", &ActionInventoryInstantiate::item)
            .Field("target", &ActionInventoryInstantiate::target);
    }

    // An item may have no world template, and then nothing is placed. The target position is
    // worked out only once there is something to copy.
    void Run(Ref<SceneObject> invoker) override {
        if (item.item && item.item->worldTemplate)
            CopyOf(item.item->worldTemplate, target.GetPosition(invoker), Quat());
    }
};

class ActionInventoryRecipe final : public InstantAction {
public:
    ItemHolder item1;
    ItemHolder item2;

    static void Describe(Type<ActionInventoryRecipe>& type) {
        type.Field("item1", &ActionInventoryRecipe::item1).Field("item2", &ActionInventoryRecipe::item2);
    }

    // Sends the two ids in field order. ConditionRecipe can ask beforehand whether that pair
    // exists.
    void Run(Ref<SceneObject>) override { InventoryManager::Instance()->UseRecipe(item1.Id(), item2.Id()); }
};

/// Trades at the full price, with no merchant.
class ActionInventoryShop final : public InstantAction {
public:
    NESTED_ENUM(ACTION, Buy, Sell);

    ACTION action = ACTION::Buy;
    ItemHolder item;
    // Units per trade, handed on unchanged for both buying and selling.
    int amount = 1;

    static void Describe(Type<ActionInventoryShop>& type) {
        type.Field("action", &ActionInventoryShop::action)
            .Field("item", &ActionInventoryShop::item)
            .Field("amount", &ActionInventoryShop::amount);
    }

    // Runs one of two exclusive branches, and does nothing for an empty holder.
    // ConditionAffordItem takes the same item and amount, and can be checked before a purchase.
    void Run(Ref<SceneObject>) override {
        if (!item.item) return;
        if (action == ACTION::Buy) InventoryManager::Instance()->BuyItem(item.Id(), amount);
        if (action == ACTION::Sell) InventoryManager::Instance()->SellItem(item.Id(), amount);
    }
};

}  // namespace

// Each name string is paired by hand with its class, so a new action needs a line here as well as
// its Describe.
void RegisterItemActions(TypeRegistry& types) {
    types.Add<ActionInventoryItem, IAction>("ActionInventoryItem");
    types.Add<ActionInventoryCurrency, IAction>("ActionInventoryCurrency");
    types.Add<ActionCurrency, IAction>("ActionCurrency");
    types.Add<ActionInventoryDropItem, IAction>("ActionInventoryDropItem");
    types.Add<ActionInventoryInstantiate, IAction>("ActionInventoryInstantiate");
    types.Add<ActionInventoryRecipe, IAction>("ActionInventoryRecipe");
    types.Add<ActionInventoryShop, IAction>("ActionInventoryShop");
}

}  // namespace Tessarin::Inventory
