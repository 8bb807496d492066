/*
 * Answers yes-or-no questions about the inventory: item amounts, coins, recipes, weight, a
 * container's contents, worn items and open windows. Each class implements one Check that reads
 * the current state from a manager or component and changes none of its own fields. Conditions
 * that need a scene object or a NumberProperty override the Check that takes the invoker; the
 * others override the one without parameters. The three window conditions share
 * WindowCondition::Holds and differ in the manager they ask.
 */
#include "inventory/windows/ContainerUIManager.h"
#include "inventory/windows/InventoryUIManager.h"
#include "inventory/windows/MerchantUIManager.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/targets/TargetSceneObject.h"

namespace Tessarin::Inventory {

namespace {

class ConditionItem final : public ICondition {
public:
    ItemHolder item;
    int minAmount = 0;

    static void Describe(Type<ConditionItem>& type) {
        type.Field("item", &ConditionItem::item).Field("minAmount", &ConditionItem::minAmount);
    }

    // An empty holder gives false even when `minAmount` is 0, because the item is tested before
    // the amount. The bound is inclusive: with `minAmount` 3, holding exactly 3 passes.
    bool Check() override {
        return item.item && InventoryManager::Instance()->GetInventoryAmountOfItem(item.Id()) >= minAmount;
    }
};

class ConditionCurrency final : public ICondition {
public:
    int currencyAmount = 0;

    static void Describe(Type<ConditionCurrency>& type) {
        type.Field("currencyAmount", &ConditionCurrency::currencyAmount);
    }

    // Inclusive as well, so having exactly `currencyAmount` coins is enough.
    bool Check() override { return InventoryManager::Instance()->GetCurrency() >= currencyAmount; }
};

/// Coins and room in the stack; weight does not count.
class ConditionAffordItem final : public ICondition {
public:
    ItemHolder item;
    int amount = 1;

    static void Describe(Type<ConditionAffordItem>& type) {
        type.Field("item", &ConditionAffordItem::item).Field("amount", &ConditionAffordItem::amount);
    }

    // Both halves must hold. With a price of 30, an `amount` of 3 and 100 coins, the cost of 90 is
    // covered; but if `maxStack` is 10 and 8 are already held, 8 + 3 = 11 does not fit and the
    // answer is false.
    bool Check() override {
        if (!item.item) return false;
        const Ref<InventoryManager> inventory = InventoryManager::Instance();
        // Widened before the arithmetic so that the product and the sum below are worked out in at
        // least 64 bits. A price of 50000 times 50000 units is 2500000000, which a 32-bit int
        // cannot hold.
        const int64_t units = amount;
        return inventory->GetCurrency() >= item.item->price * units &&
               item.item->maxStack >= inventory->GetInventoryAmountOfItem(item.Id()) + units;
    }
};

class ConditionRecipe final : public ICondition {
public:
    ItemHolder item1;
    ItemHolder item2;

    static void Describe(Type<ConditionRecipe>& type) {
        type.Field("item1", &ConditionRecipe::item1).Field("item2", &ConditionRecipe::item2);
    }

    // Asks about the same pair of ids that ActionInventoryRecipe passes to UseRecipe, in the same
    // order.
    bool Check() override { return InventoryManager::Instance()->ExistsRecipe(item1.Id(), item2.Id()); }
};

class ConditionTotalWeight final : public ICondition {
public:
    NESTED_ENUM(Comparison, LessThan, Equal, GreaterThan);

    Comparison comparison = Comparison::LessThan;
    // May come from a variable, so it is resolved against the invoker at each check.
    NumberProperty value{10};

    static void Describe(Type<ConditionTotalWeight>& type) {
        type.Field("comparison", &ConditionTotalWeight::comparison)
            .Field("value", &ConditionTotalWeight::value);
    }

    bool Check(Ref<SceneObject> invoker) override {
        // Positive when the load is above the value: a weight of 12.5 against 10 gives 2.5, which
        // satisfies GreaterThan.
        const float excess = InventoryManager::Instance()->GetCurrentWeight() - value.GetValue(invoker);
        // Floats that went through sums rarely match exactly, hence the tolerance. The other two
        // comparisons have none, so a weight of 10.005 against 10 satisfies both Equal and
        // GreaterThan.
        if (comparison == Comparison::Equal) return std::abs(excess) < 0.01f;
        return comparison == Comparison::LessThan ? excess < 0 : excess > 0;
    }
};

class ConditionContainer final : public ICondition {
public:
    TargetSceneObject container{SceneObjectSource::Invoker};
    ItemHolder item;
    NumberProperty amount{1};

    static void Describe(Type<ConditionContainer>& type) {
        type.Field("container", &ConditionContainer::container)
            .Field("item", &ConditionContainer::item)
            .Field("amount", &ConditionContainer::amount);
    }

    // False when the target has no Container or the holder is empty. The order of the tests
    // matters, since `chest` and the item must be known to exist before they are used.
    bool Check(Ref<SceneObject> invoker) override {
        const auto chest = container.GetComponent<Container>(invoker);
        return chest && item.item && chest->GetAmount(item.Id()) >= amount.GetInt(invoker);
    }
};

class ConditionHasEquipped final : public ICondition {
public:
    NESTED_ENUM(Operation, Type, Item);

    TargetSceneObject character{SceneObjectSource::Player};
    // Type asks about `types` and leaves `item` unread; Item does the reverse.
    Operation hasEquipped = Operation::Type;
    ItemHolder item;
    int types = ItemType::All;

    static void Describe(Type<ConditionHasEquipped>& type) {
        type.Field("character", &ConditionHasEquipped::character)
            .Field("hasEquipped", &ConditionHasEquipped::hasEquipped)
            .Field("item", &ConditionHasEquipped::item)
            .Field("types", &ConditionHasEquipped::types);
    }

    bool Check(Ref<SceneObject> invoker) override {
        const Ref<SceneObject> wearer = character.GetSceneObject(invoker);
        if (hasEquipped == Operation::Type)
            return InventoryManager::Instance()->HasEquipedTypes(wearer, types);
        // HasEquiped yields a number here, not a bool, so it is compared with 0. An empty holder
        // counts as not equipped.
        return item.item && InventoryManager::Instance()->HasEquiped(wearer, item.Id()) > 0;
    }
};

/// Asks whether a window is open, or whether it is closed.
class WindowCondition : public ICondition {
public:
    NESTED_ENUM(State, IsOpen, IsClosed);

protected:
    // Protected, so that this class serves just as a base for the conditions below.
    WindowCondition() = default;

    // True when the window's real state agrees with the wanted one. For IsClosed the bracket is
    // false, so a closed window gives false == false and the condition holds.
    static bool Holds(State state, bool open) { return open == (state == State::IsOpen); }
};

class ConditionInventoryUI final : public WindowCondition {
public:
    State inventory = State::IsOpen;

    static void Describe(Type<ConditionInventoryUI>& type) {
        type.Field("inventory", &ConditionInventoryUI::inventory);
    }

    bool Check() override { return Holds(inventory, InventoryUIManager::IsInventoryOpen()); }
};

class ConditionContainerUI final : public WindowCondition {
public:
    State container = State::IsOpen;

    static void Describe(Type<ConditionContainerUI>& type) {
        type.Field("container", &ConditionContainerUI::container);
    }

    bool Check() override { return Holds(container, ContainerUIManager::IsContainerOpen()); }
};

class ConditionMerchantUI final : public WindowCondition {
public:
    State merchant = State::IsOpen;

    static void Describe(Type<ConditionMerchantUI>& type) {
        type.Field("merchant", &ConditionMerchantUI::merchant);
    }

    bool Check() override { return Holds(merchant, MerchantUIManager::IsMerchantOpen()); }
};

}  // namespace

// The second template argument names the base, ICondition for all of these. WindowCondition is
// left out because it has no fields of its own to describe.
void RegisterInventoryConditions(TypeRegistry& types) {
    types.Add<ConditionItem, ICondition>("ConditionItem");
    types.Add<ConditionCurrency, ICondition>("ConditionCurrency");
    types.Add<ConditionAffordItem, ICondition>("ConditionAffordItem");
    types.Add<ConditionRecipe, ICondition>("ConditionRecipe");
    types.Add<ConditionTotalWeight, ICondition>("ConditionTotalWeight");
    types.Add<ConditionContainer, ICondition>("ConditionContainer");
    types.Add<ConditionHasEquipped, ICondition>("ConditionHasEquipped");
    types.Add<ConditionInventoryUI, ICondition>("ConditionInventoryUI");
    types.Add<ConditionContainerUI, ICondition>("ConditionContainerUI");
    types.Add<ConditionMerchantUI, ICondition>("ConditionMerchantUI");
}

}  // namespace Tessarin::Inventory
