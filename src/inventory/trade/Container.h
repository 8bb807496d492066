#pragma once

#include "inventory/items/Item.h"
#include "scripting/core/SerializableDictionaryBase.h"
#include "scripting/saves/GlobalID.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Inventory {

/// An object with items of its own, such as a chest.
class Container final : public GlobalID, public IGameSave {
public:
    struct ItemData {
        static void Describe(Type<ItemData>& type);

        int uuid = 0;
        int amount = 0;
    };

    using ItemsContainer = SerializableDictionaryBase<int, ItemData>;

    struct Data {
        static void Describe(Type<Data>& type);

        ItemsContainer items;
    };

    struct InitData {
        static void Describe(Type<InitData>& type);

        ItemHolder item;
        int amount = 0;
    };

    /// Hears an item's id and the amount that was moved.
    using Listener = Callback<int, int>;

    Data data;
    std::vector<InitData> initItems;
    bool saveContainer = true;
    Ref<SceneObject> containerUI;
    Event<int, int> eventAdd;
    Event<int, int> eventRmv;

    static void Describe(Type<Container>& type);

    /// Back to `initItems`.
    void Initialize();
    std::vector<ItemData> GetItems() const { return data.items.Values(); }
    int GetAmount(int uuid) const;
    void AddItem(int uuid, int amount = 1);
    void RemoveItem(int uuid, int amount = 1);

    /// These move what they can of `amount`, and answer how much that was.
    int GiveToPlayer(int uuid, int amount);
    int TakeFromPlayer(int uuid, int amount);
    void GiveAllToPlayer();

    void AddOnAddListener(Listener listener) { eventAdd.Add(std::move(listener)); }
    void RemoveOnAddListener(const Listener& listener) { eventAdd.Remove(listener); }
    void AddOnRemoveListener(Listener listener) { eventRmv.Add(std::move(listener)); }
    void RemoveOnRemoveListener(const Listener& listener) { eventRmv.Remove(listener); }

    std::string GetUniqueName() const override { return "container:" + GetID(); }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override { Initialize(); }
    void OnLoad(const AnyRecord& record) override;

    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void Store(int uuid, int amount);

    /// Before it starts, its emptiness is not worth keeping.
    bool stocked = false;
};

}  // namespace Tessarin::Inventory
