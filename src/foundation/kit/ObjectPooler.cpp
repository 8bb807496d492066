/*
 * Fills named pools with inactive copies of templates and lends the copies out. One list is made
 * for each entry of itemsToPool, and GetItemIndex turns a name into the index used in both, so the
 * two must keep the same order. Loans are not recorded: a lent object is simply an active one, and
 * deactivating it gives it back.
 */
#include "foundation/kit/ObjectPooler.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"

namespace Wendrel {

namespace {

// Takes the list by value, so the loop stays valid even if a deactivation leads to a call that
// grows the pool.
void DisableAll(std::vector<Ref<SceneObject>> pool) {
    for (const Ref<SceneObject> object : pool) {
        if (object && object->IsActive()) object->SetActive(false);
    }
}

}  // namespace

void PoolItem::Describe(Type<PoolItem>& type) {
    type.Field("itemName", &PoolItem::itemName).Field("objectToPool", &PoolItem::objectToPool);
    type.Field("amountToPool", &PoolItem::amountToPool).Field("shouldExpand", &PoolItem::shouldExpand);
}

void ObjectPooler::Describe(Type<ObjectPooler>& type) {
    type.Field("itemsToPool", &ObjectPooler::itemsToPool);
    type.Operation("disablePooled", &ObjectPooler::disablePooled)
        .Operation("disableAllPooled", &ObjectPooler::disableAllPooled);
}

// Resizes first, so that an entry with amountToPool 0 has a list too. Copies are appended, so a
// second call would add a further set to each pool.
void ObjectPooler::CreateObjectPool() {
    pooledItemsList.resize(itemsToPool.size());
    for (size_t index = 0; index < itemsToPool.size(); ++index) {
        for (int i = 0; i < itemsToPool[index].amountToPool; ++i) {
            const Ref<SceneObject> copy = CopyOf(itemsToPool[index].objectToPool, Owner());
            copy->SetActive(false);
            pooledItemsList[index].push_back(copy);
        }
    }
}

int ObjectPooler::GetItemIndex(const std::string& itemName) const {
    const auto found = std::ranges::find(itemsToPool, itemName, &PoolItem::itemName);
    return found == itemsToPool.end() ? -1 : static_cast<int>(found - itemsToPool.begin());
}

Ref<SceneObject> ObjectPooler::GetPooledObject(const Name& itemName, bool activeState) {
    const int index = GetItemIndex(itemName);
    if (index < 0) {
        Log::Error("Item with this name not found. Compare the assigned name and the name being passed");
        return {};
    }
    auto& pool = pooledItemsList.at(index);
    const auto free =
        std::ranges::find_if(pool, [](Ref<SceneObject> object) { return object && !object->IsActive(); });
    // With two copies, both active, the result is none if shouldExpand is false; if it is true, a
    // third copy is made and stays in the pool.
    if (free == pool.end() && !itemsToPool[index].shouldExpand) return {};
    const Ref<SceneObject> object =
        free != pool.end() ? *free : pool.emplace_back(CopyOf(itemsToPool[index].objectToPool, Owner()));
    // With activeState false the object still counts as free, so the next call may hand out the
    // same one.
    object->SetActive(activeState);
    return object;
}

// The object is moved after it is activated, so anything that runs inside SetActive still sees the
// old position.
Ref<SceneObject> ObjectPooler::GetPooledObject(const Name& itemName, Vec3 position, bool activeState) {
    const Ref<SceneObject> object = GetPooledObject(itemName, activeState);
    if (object) object->SetPosition(position);
    return object;
}

// posRot is read before the name is looked up, so it must not be none even when the pool might be
// missing.
Ref<SceneObject> ObjectPooler::GetPooledObject(const Name& itemName, Ref<SceneObject> posRot,
                                               bool activeState) {
    const Ref<SceneObject> object = GetPooledObject(itemName, posRot->Position(), activeState);
    if (object) object->SetRotation(posRot->Rotation());
    return object;
}

int ObjectPooler::GetPooledObjectQuantity(const std::string& itemName) const {
    const int index = GetItemIndex(itemName);
    return index < 0 ? 0 : static_cast<int>(pooledItemsList.at(index).size());
}

void ObjectPooler::disablePooled(const std::string& itemName) {
    if (const int index = GetItemIndex(itemName); index >= 0) DisableAll(pooledItemsList.at(index));
}

void ObjectPooler::disableAllPooled() {
    std::ranges::for_each(pooledItemsList, DisableAll);
}

}  // namespace Wendrel
