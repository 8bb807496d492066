/*
 * Supplies three instant actions that change what a character wears, and registers them by name.
 * Two of them resolve the wearer from the invoker and hand it to the InventoryManager singleton
 * with an item id or a type value; the third passes a garment template and a character to
 * SkinmeshManager. The fields are settings that Describe exposes by name, and Run reads them
 * afresh without changing them.
 */
#include "characters/TargetCharacter.h"
#include "inventory/InventoryManager.h"
#include "inventory/equipment/SkinmeshManager.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Inventory {

namespace {

class ActionEquip final : public InstantAction {
public:
    TargetSceneObject character{SceneObjectSource::Player};
    ItemHolder item;
    int type = 0;

    static void Describe(Type<ActionEquip>& type) {
        type.Field("character", &ActionEquip::character)
            .Field("item", &ActionEquip::item)
            .Field("type", &ActionEquip::type);
    }

    // A missing wearer is logged as an error, while an empty item holder ends the run quietly with
    // nothing equipped.
    void Run(Ref<SceneObject> invoker) override {
        const Ref<SceneObject> wearer = character.GetSceneObject(invoker);
        if (!wearer) return Log::Error("No target found in Action: Equip");
        if (item.item) InventoryManager::Instance()->Equip(wearer, item.Id(), type);
    }
};

class ActionUnequip final : public InstantAction {
public:
    NESTED_ENUM(Operation, Type, Item);

    TargetSceneObject character{SceneObjectSource::Player};
    // Decides which of the two fields below counts: `types` for Type, `item` for Item. The other
    // one is ignored.
    Operation unequip = Operation::Type;
    int types = 0;
    ItemHolder item;

    static void Describe(Type<ActionUnequip>& type) {
        type.Field("character", &ActionUnequip::character)
            .Field("unequip", &ActionUnequip::unequip)
            .Field("types", &ActionUnequip::types)
            .Field("item", &ActionUnequip::item);
    }

    // The wearer is needed for both operations and so is settled first. An empty item holder is an
    // error just for Operation::Item; with Type the run goes ahead without one.
    void Run(Ref<SceneObject> invoker) override {
        const Ref<SceneObject> wearer = character.GetSceneObject(invoker);
        if (!wearer) return Log::Error("No target found in Action: Unequip");
        if (unequip == Operation::Type) {
            InventoryManager::Instance()->UnequipTypes(wearer, types);
        } else if (item.item) {
            InventoryManager::Instance()->Unequip(wearer, item.Id());
        } else {
            Log::Error("Item not defined in Action: Unequip");
        }
    }
};

/// Puts a garment on a character, or takes it off.
class ActionInstantiateSkin final : public InstantAction {
public:
    NESTED_ENUM(Operation, Add, Remove);

    TargetCharacter character{CharacterSource::Invoker};
    Operation action = Operation::Add;
    SceneObjectProperty garmentTemplate;
    VariableProperty storeReference;

    static void Describe(Type<ActionInstantiateSkin>& type) {
        type.Field("character", &ActionInstantiateSkin::character)
            .Field("action", &ActionInstantiateSkin::action)
            .Field("garmentTemplate", &ActionInstantiateSkin::garmentTemplate)
            .Field("storeReference", &ActionInstantiateSkin::storeReference);
    }

    void Run(Ref<SceneObject> invoker) override {
        // Wear and TakeOff are called through one function pointer, so their signatures have to
        // stay alike. Both results go to `storeReference`, which means that taking a garment off
        // also overwrites what the variable held.
        const auto change = action == Operation::Add ? SkinmeshManager::Wear : SkinmeshManager::TakeOff;
        storeReference.Set(change(garmentTemplate.GetValue(invoker), character.GetCharacter(invoker)),
                           invoker);
    }
};

}  // namespace

// The classes above sit in an unnamed namespace, so other files reach them through this function.
// The name strings are separate from the class names and do not follow a rename.
void RegisterEquipmentActions(TypeRegistry& types) {
    types.Add<ActionEquip, IAction>("ActionEquip");
    types.Add<ActionUnequip, IAction>("ActionUnequip");
    types.Add<ActionInstantiateSkin, IAction>("ActionInstantiateSkin");
}

}  // namespace Tessarin::Inventory
