#pragma once

#include "platform/core/PerRun.h"
#include "platform/core/Scenes.h"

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
class ObjectPooler final : public Component {
public:
    /// Found in the loaded scenes as a `LazySingleton` is, though it is not one. None if no active object
    /// carries one.
    static Ref<ObjectPooler> Instance() {
        if (!*m_instance) *m_instance = FindFirst<ObjectPooler>();
        return *m_instance;
    }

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
    static inline PerRun<Ref<ObjectPooler>> m_instance;

    /// One for each of `itemsToPool`.
    std::vector<std::vector<Ref<SceneObject>>> pooledItemsList;
};

}  // namespace Wendrel
