/*
 * Moves items between containers, the player's inventory and loot tables. IActionContainer finds
 * the container through its target and hands it to Change, so adding, removing and retrieving need
 * not deal with a missing one. Dumping and loot tables are separate actions with their own target
 * field and their own check. Where a target field is left at its default, the container is sought
 * on the invoker.
 */
#include "inventory/InventoryManager.h"
#include "inventory/trade/Container.h"
#include "inventory/trade/LootTable.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/targets/TargetSceneObject.h"

namespace Tessarin::Inventory {

namespace {

/// An action on the container of an object, if that has one.
class IActionContainer : public InstantAction {
public:
    TargetSceneObject container{SceneObjectSource::Invoker};

    static void Describe(Type<IActionContainer>& type) {
        type.Field("container", &IActionContainer::container);
    }

    Ref<Container> GetContainer(Ref<SceneObject> invoker) const {
        return container.GetComponent<Container>(invoker);
    }

private:
    // Run calls this only once a container has been found, which is why it takes a reference and
    // not a Ref.
    virtual void Change(Container& chest, Ref<SceneObject> invoker) = 0;

    void Run(Ref<SceneObject> invoker) final {
        if (const Ref<Container> chest = GetContainer(invoker)) Change(*chest, invoker);
    }
};

class ActionContainerAdd final : public IActionContainer {
public:
    ItemHolder item;
    NumberProperty amount{1};

    static void Describe(Type<ActionContainerAdd>& type) {
        type.Field("item", &ActionContainerAdd::item).Field("amount", &ActionContainerAdd::amount);
    }

    void Change(Container& chest, Ref<SceneObject> invoker) override {
        // An unset item is skipped before its id is asked for. The amount is worked out on each
        // run, against the invoker, so it may differ from one run to the next.
        if (item.item) chest.AddItem(item.Id(), amount.GetInt(invoker));
    }
};

class ActionContainerRemove final : public IActionContainer {
public:
    ItemHolder item;
    NumberProperty amount{1};

    static void Describe(Type<ActionContainerRemove>& type) {
        type.Field("item", &ActionContainerRemove::item).Field("amount", &ActionContainerRemove::amount);
    }

    void Change(Container& chest, Ref<SceneObject> invoker) override {
        // The same order as for adding: first whether an item is set, then its id and the amount.
        if (item.item) chest.RemoveItem(item.Id(), amount.GetInt(invoker));
    }
};

/// What does not fit stays in the container.
class ActionContainerRetrieve final : public IActionContainer {
public:
    void Change(Container& chest, Ref<SceneObject>) override { chest.GiveAllToPlayer(); }
};

/// Moves everything the player holds into the container. Without a container nothing is taken, or it would
/// be lost.
class ActionContainerDump final : public InstantAction {
public:
    TargetSceneObject container{SceneObjectSource::Invoker};

    static void Describe(Type<ActionContainerDump>& type) {
        type.Field("container", &ActionContainerDump::container);
    }

    void Run(Ref<SceneObject> invoker) override {
        const Ref<Container> chest = container.GetComponent<Container>(invoker);
        if (!chest) return;
        const Ref<InventoryManager> inventory = InventoryManager::Instance();
        // Each count is read when its turn comes: taking one item may change what else is held.
        for (const int uuid : inventory->playerInventory.items.Keys())
            chest->TakeFromPlayer(uuid, inventory->GetInventoryAmountOfItem(uuid));
    }
};

class ActionLootTable final : public InstantAction {
public:
    NESTED_ENUM(Target, PlayerInventory, Container);

    Ref<LootTable> lootTable;
    // `container` matters only when this is set to Container; for the player's inventory it is not
    // looked at.
    Target target = Target::PlayerInventory;
    TargetSceneObject container{SceneObjectSource::Invoker};

    static void Describe(Type<ActionLootTable>& type) {
        type.Field("lootTable", &ActionLootTable::lootTable)
            .Field("target", &ActionLootTable::target)
            .Field("container", &ActionLootTable::container);
    }

    void Run(Ref<SceneObject> invoker) override {
        if (!lootTable) return;
        // The table is asked once per run and gives an item with its amount. It may give no item,
        // and then the run ends without handing anything out.
        const auto [item, amount] = lootTable->Get();
        if (!item) return;
        if (target == Target::PlayerInventory) {
            InventoryManager::Instance()->AddItemToInventory(item->uuid, amount);
        } else if (const auto chest = container.GetComponent<Container>(invoker)) {
            chest->AddItem(item->uuid, amount);
        }
    }
};

}  // namespace

// IActionContainer is registered as well, ahead of the three actions that name it as their base.
// The last two derive from InstantAction directly and so are entered under IAction.
void RegisterContainerActions(TypeRegistry& types) {
    types.Add<IActionContainer, IAction>("IActionContainer");
    types.Add<ActionContainerAdd, IActionContainer>("ActionContainerAdd");
    types.Add<ActionContainerRemove, IActionContainer>("ActionContainerRemove");
    types.Add<ActionContainerRetrieve, IActionContainer>("ActionContainerRetrieve");
    types.Add<ActionContainerDump, IAction>("ActionContainerDump");
    types.Add<ActionLootTable, IAction>("ActionLootTable");
}

}  // namespace Tessarin::Inventory
