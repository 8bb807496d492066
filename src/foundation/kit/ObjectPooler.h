#pragma once

#include "foundation/kit/LazySingleton.h"

namespace Wendrel {

DESCRIBED_ENUM(ObjectPoolItems, LandEffect, LoopAudioSource, DeadEffect);

/// The definition of one pool.
struct PoolItem {
    static void Describe(Type<PoolItem>& type);

    std::string itemName;
    Ref<SceneObject> objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;
};

/// Named pools of objects, which are its children. An object is free whenever it is inactive.
class ObjectPooler final : public LazySingleton<ObjectPooler> {
public:
    /// A pool's name, or one of the well-known ones.
    struct Name : std::string {
        Name(const char* name) : std::string(name) {}
        Name(std::string name) : std::string(std::move(name)) {}
        Name(ObjectPoolItems item) : std::string(EnumName(item)) {}
    };

    std::vector<PoolItem> itemsToPool;

    static void Describe(Type<ObjectPooler>& type);

    void CreateObjectPool();
    /// -1 if no pool has that name.
    int GetItemIndex(const std::string& itemName) const;

    /// None if the pool is used up and may not grow, or if there is no such pool, which is logged.
    Ref<SceneObject> GetPooledObject(const Name& itemName, bool activeState = true);
    Ref<SceneObject> GetPooledObject(const Name& itemName, Vec3 position, bool activeState = true);
    Ref<SceneObject> GetPooledObject(const Name& itemName, Ref<SceneObject> posRot, bool activeState = true);
    int GetPooledObjectQuantity(const std::string& itemName) const;

    void disablePooled(const std::string& itemName);
    void disableAllPooled();

    void WhenCreated() override { CreateObjectPool(); }

private:
    /// One for each of `itemsToPool`.
    std::vector<std::vector<Ref<SceneObject>>> pooledItemsList;
};

}  // namespace Wendrel
