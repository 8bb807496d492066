/*
 * Turns inventory events into triggers. Most igniters subscribe to an event of InventoryManager or
 * to LootTable, one overrides a drop callback, and they call ExecuteTrigger when the news fits
 * their settings. Two bases hold the shared filtering: WindowIgniter compares open with closed,
 * and EquipmentIgniter compares the wearer and then asks the virtual Matches about the item. The
 * object handed to ExecuteTrigger, if there is one, differs by igniter and becomes the invoker for
 * what follows.
 */
#include "inventory/trade/LootTable.h"
#include "inventory/widgets/DropTargets.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/core/Hooks.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Inventory {

namespace {

class IgniterCurrency final : public Igniter {
public:
    // The player is looked up inside the lambda, when the coins change, and not at subscription. A
    // player marked later is therefore still found.
    void WhenStarted() override {
        InventoryManager::Instance()->eventChangePlayerCurrency.Add(
            this, [this] { ExecuteTrigger(HookPlayer::Marked()); });
    }
};

/// Fires when a window opens, or when it closes.
class WindowIgniter : public Igniter {
public:
    NESTED_ENUM(State, OnOpen, OnClose);

    State detect = State::OnOpen;

    // This class is not registered below, so it names Igniter as its base here; the three window
    // igniters then name WindowIgniter when they are added.
    static void Describe(Type<WindowIgniter>& type) {
        type.Base<Igniter>().Field("detect", &WindowIgniter::detect);
    }

protected:
    WindowIgniter() = default;

    // Fires when the news matches `detect`. With OnClose the bracket is false, so `open` == false
    // triggers and `open` == true is passed over.
    void Hear(bool open, Ref<SceneObject> invoker) {
        if (open == (detect == State::OnOpen)) ExecuteTrigger(invoker);
    }
};

class IgniterInventoryUI final : public WindowIgniter {
public:
    void WhenStarted() override {
        InventoryManager::Instance()->eventInventoryUI.Add(
            this, [this](bool open) { Hear(open, HookPlayer::Marked()); });
    }
};

class IgniterContainerUI final : public WindowIgniter {
public:
    void WhenStarted() override {
        // This event supplies the invoker itself, so Hear can be bound directly. It has to be
        // named through IgniterContainerUI: a protected member's address cannot be taken as
        // &WindowIgniter::Hear from a derived class.
        InventoryManager::Instance()->eventContainerUI.Add(this, &IgniterContainerUI::Hear);
    }
};

class IgniterMerchantUI final : public WindowIgniter {
public:
    void WhenStarted() override {
        // The igniter's own object is the invoker here, unlike the inventory window, which passes
        // the player.
        InventoryManager::Instance()->eventMerchantUI.Add(this, [this](bool open) { Hear(open, Owner()); });
    }
};

/// Fires, while enabled, when the character's equipment changes in the way that `Change` announces.
template <auto Change>
class EquipmentIgniter : public Igniter {
public:
    TargetSceneObject character{SceneObjectSource::Player};

    static void Describe(Type<EquipmentIgniter>& type) {
        type.Field("character", &EquipmentIgniter::character);
    }

    // Subscribes on each enabling and unsubscribes on disabling, so a disabled igniter hears
    // nothing. `Change` is a pointer to a member event, and `*followed.*Change` reads as
    // (*followed).*Change.
    void WhenEnabled() override {
        followed = InventoryManager::Instance();
        if (followed) (*followed.*Change).Add(this, &EquipmentIgniter::Hear);
    }
    void WhenDisabled() override {
        if (followed) (*followed.*Change).Remove(this, &EquipmentIgniter::Hear);
    }

private:
    // Accepts any item by default. OfItem and OfType override it; a private virtual can still be
    // overridden.
    virtual bool Matches(Ref<Item>) const { return true; }

    // The character is resolved anew for each event, and the item is looked up just when the
    // wearer is the right one. The wearer, not the owner, becomes the invoker.
    void Hear(Ref<SceneObject> wearer, int uuid) {
        if (wearer == character.GetSceneObject(Owner()) && Matches(followed->FindItem(uuid)))
            ExecuteTrigger(wearer);
    }

    // The manager subscribed to. Keeping it lets WhenDisabled remove the handler from that same
    // manager instead of asking Instance() again.
    Ref<InventoryManager> followed;
};

using IgniterEquip = EquipmentIgniter<&InventoryManager::eventOnEquip>;
using IgniterUnequip = EquipmentIgniter<&InventoryManager::eventOnUnequip>;

// Narrows an equipment igniter to one item. The lookup in Hear may find nothing, so Matches tests
// for null before comparing ids.
template <class Base>
class OfItem final : public Base {
public:
    ItemHolder item;

    static void Describe(Type<OfItem>& type) { type.Field("item", &OfItem::item); }

    bool Matches(Ref<Item> changed) const override { return changed && changed->uuid == item.Id(); }
};

// Narrows an equipment igniter to item types, matching when the item is of any type in
// `itemTypes`.
template <class Base>
class OfType final : public Base {
public:
    int itemTypes = ItemType::All;

    static void Describe(Type<OfType>& type) { type.Field("itemTypes", &OfType::itemTypes); }

    bool Matches(Ref<Item> changed) const override { return changed && changed->IsOfAny(itemTypes); }
};

using IgniterEquipItem = OfItem<IgniterEquip>;
using IgniterEquipType = OfType<IgniterEquip>;
using IgniterUnequipItem = OfItem<IgniterUnequip>;
using IgniterUnequipType = OfType<IgniterUnequip>;

/// Fires for one item only, and does not use it.
class IgniterDropItem final : public IgniterDropToConsume {
public:
    ItemHolder item;

    static void Describe(Type<IgniterDropItem>& type) { type.Field("item", &IgniterDropItem::item); }

    // Replaces the base's reaction to a drop. `dropped` must not be null, as its id is read at
    // once.
    void OnDrop(Ref<Item> dropped) override {
        if (dropped->uuid == item.Id()) ExecuteTrigger();
    }
};

class IgniterLootTable final : public Igniter {
public:
    VariableProperty storeItemName;
    VariableProperty storeItemAmount;

    static void Describe(Type<IgniterLootTable>& type) {
        type.Field("storeItemName", &IgniterLootTable::storeItemName)
            .Field("storeItemAmount", &IgniterLootTable::storeItemAmount);
    }

    void WhenStarted() override { LootTable::AddListener({this, &IgniterLootTable::Hear}); }

private:
    // Both variables are written before the trigger runs, so that whatever it starts reads this
    // drop and not the previous one. The amount is stored as a float.
    void Hear(const LootTable::LootResult& drop) {
        storeItemName.Set(drop.item->itemName.GetText(), Owner());
        storeItemAmount.Set(static_cast<float>(drop.amount), Owner());
        ExecuteTrigger();
    }
};

}  // namespace

void RegisterInventoryIgniters(TypeRegistry& types) {
    types.Add<IgniterCurrency, Igniter>("IgniterCurrency");
    types.Add<IgniterInventoryUI, WindowIgniter>("IgniterInventoryUI");
    types.Add<IgniterContainerUI, WindowIgniter>("IgniterContainerUI");
    types.Add<IgniterMerchantUI, WindowIgniter>("IgniterMerchantUI");
    types.Add<IgniterEquip, Igniter>("IgniterEquip");
    // The narrowed igniters give the plain one as their base, which is where the `character` field
    // is described.
    types.Add<IgniterEquipItem, IgniterEquip>("IgniterEquipItem");
    types.Add<IgniterEquipType, IgniterEquip>("IgniterEquipType");
    types.Add<IgniterUnequip, Igniter>("IgniterUnequip");
    types.Add<IgniterUnequipItem, IgniterUnequip>("IgniterUnequipItem");
    types.Add<IgniterUnequipType, IgniterUnequip>("IgniterUnequipType");
    types.Add<IgniterDropItem, IgniterDropToConsume>("IgniterDropItem");
    types.Add<IgniterLootTable, Igniter>("IgniterLootTable");
}

}  // namespace Tessarin::Inventory
