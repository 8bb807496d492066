#pragma once

#include "platform/render/Texture2D.h"
#include "scripting/lists/Actions.h"
#include "scripting/localization/LocString.h"
#include "scripting/triggers/ICondition.h"

namespace Tessarin::Inventory {

/// A kind of slot. In a mask of types, bit i stands for type i.
struct ItemType {
    static constexpr int MAX = 32;
    static constexpr int All = -1;

    static void Describe(Type<ItemType>& type);
    static bool IsValid(int type) { return type >= 0 && type < MAX; }
    static bool IsIn(int mask, int type) {
        return IsValid(type) && (static_cast<uint32_t>(mask) >> type & 1);
    }

    std::string id;
    Localization::LocString name;
};

/// An entry of the catalogue. A list that it leaves out counts as an empty one.
class Item final : public DataAsset {
public:
    /// Stands for no item, wherever an id is given.
    static constexpr int NoId = 0;

    static void Describe(Type<Item>& type);

    bool IsOfAny(int mask) const { return (itemTypes & mask) != 0; }
    bool MayBeEquippedBy(Ref<SceneObject> wearer) const {
        return !conditionsEquip || conditionsEquip->Check(wearer);
    }

    int uuid = -1;
    Localization::LocString itemName;
    Localization::LocString itemDescription;
    Color itemColor{0.5f, 0.5f, 0.5f};
    Ref<Sprite> sprite;
    Ref<SceneObject> worldTemplate;
    bool canBeSold = true;
    int price = 0;
    int maxStack = 99;
    float weight = 0;
    int itemTypes = 0;
    /// Whether it can be used, and whether that takes a unit.
    bool onClick = true;
    bool consumeItem = true;
    Ref<Actions> actionsOnClick;
    bool equipable = false;
    /// Equipping it fills the slots of all its types.
    bool fillAllTypes = false;
    Ref<IConditionsList> conditionsEquip;
    Ref<Actions> actionsOnEquip;
    Ref<Actions> actionsOnUnequip;
};

/// Names an item, or none. Content writes just the item.
struct ItemHolder {
    static void Describe(Type<ItemHolder>& type);

    int Id() const { return item ? item->uuid : Item::NoId; }
    std::string ToString() const { return item ? item->itemName.content : "(none)"; }

    Ref<Item> item;
};

/// What comes of combining two items.
class Recipe final : public DataAsset {
public:
    /// A pair of item ids, in either order.
    struct Key {
        bool operator==(const Key& other) const {
            return std::minmax(item1, item2) == std::minmax(other.item1, other.item2);
        }

        int item1 = 0;
        int item2 = 0;
    };

    static void Describe(Type<Recipe>& type);

    ItemHolder itemToCombineA;
    int amountA = 1;
    ItemHolder itemToCombineB;
    int amountB = 1;
    bool removeItemsOnCraft = true;
    Ref<Actions> actionsList;
};

/// Runs a copy of a list's template where `place` is, or at the origin. The copy ends with its run. With no
/// list, it calls back at once.
void RunCopyOf(Ref<Actions> list, Ref<SceneObject> place, Ref<SceneObject> invoker, Callback<> onFinish = {});

}  // namespace Tessarin::Inventory
