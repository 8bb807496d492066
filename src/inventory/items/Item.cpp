/*
 * Describes the fields of items, item types, holders and recipes, and runs the action lists that
 * items carry. RunCopyOf leaves the list's template untouched: it copies it, sets the copy to
 * destroy itself when finished, and only then executes it.
 */
#include "inventory/items/Item.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"

namespace Tessarin::Inventory {

void ItemType::Describe(Type<ItemType>& type) {
    type.Field("id", &ItemType::id).Field("name", &ItemType::name);
}

void Item::Describe(Type<Item>& type) {
    type.Field("uuid", &Item::uuid)
        .Field("itemName", &Item::itemName)
        .Field("itemDescription", &Item::itemDescription)
        .Field("itemColor", &Item::itemColor)
        .Field("sprite", &Item::sprite)
        .Field("worldTemplate", &Item::worldTemplate)
        .Field("canBeSold", &Item::canBeSold)
        .Field("price", &Item::price)
        .Field("maxStack", &Item::maxStack)
        .Field("weight", &Item::weight)
        .Field("itemTypes", &Item::itemTypes)
        .Field("onClick", &Item::onClick)
        .Field("consumeItem", &Item::consumeItem)
        .Field("actionsOnClick", &Item::actionsOnClick)
        .Field("equipable", &Item::equipable)
        .Field("fillAllTypes", &Item::fillAllTypes)
        .Field("conditionsEquip", &Item::conditionsEquip)
        .Field("actionsOnEquip", &Item::actionsOnEquip)
        .Field("actionsOnUnequip", &Item::actionsOnUnequip);
}

void ItemHolder::Describe(Type<ItemHolder>& type) {
    type.Field("item", &ItemHolder::item);
    // Lets content write the item where a holder is expected. A node with an "item" key is left to
    // the field described above; any other node is read whole as the item.
    type.ShortForm([](ItemHolder& holder, const Node& node, Reader& reader) {
        if (node.Find("item")) return false;
        reader.Read(holder.item, node);
        return true;
    });
}

void Recipe::Describe(Type<Recipe>& type) {
    type.Field("itemToCombineA", &Recipe::itemToCombineA)
        .Field("amountA", &Recipe::amountA)
        .Field("itemToCombineB", &Recipe::itemToCombineB)
        .Field("amountB", &Recipe::amountB)
        .Field("removeItemsOnCraft", &Recipe::removeItemsOnCraft)
        .Field("actionsList", &Recipe::actionsList);
}

void RunCopyOf(Ref<Actions> list, Ref<SceneObject> place, Ref<SceneObject> invoker, Callback<> onFinish) {
    // CharacterEquipment::Clear relies on this call: an item without an unequip list must still
    // report its finish, or the item that displaced it would never run its equip list.
    if (!list) return onFinish();
    const Ref<Actions> copy =
        place ? CopyOf(list, place->Position(), place->Rotation()) : CopyOf(list, Vec3(0), Quat());
    // This flag and the callback are set before Execute, so they hold even if the list finishes
    // within that call.
    copy->destroyAfterFinishing = true;
    if (onFinish) copy->onFinish.Add(std::move(onFinish));
    copy->Execute(invoker);
}

}  // namespace Tessarin::Inventory
