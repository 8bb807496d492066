/*
 * Recycles scene objects: each template gets a container and a list of copies, and an inactive
 * copy is handed out before a new one is made. Deactivation is all it takes to give a copy back.
 */
#include "scripting/services/PoolManager.h"

#include "platform/content/Copy.h"

namespace Tessarin::Core {

void PoolObject::Describe(Type<PoolObject>& type) {
    type.Field("initCount", &PoolObject::initCount).Field("duration", &PoolObject::duration);
}

void PoolObject::WhenEnabled() {
    // `WhenDisabled` stops this timer, so a copy returned early does not carry its old countdown
    // into its next use.
    CallLater(duration, {this, [this] { Owner()->SetActive(false); }});
}

Ref<SceneObject> PoolManager::PoolData::AddCopy() {
    template_->Owner()->SetActive(false);
    return instances.emplace_back(CopyOf(template_->Owner(), container));
}

void PoolManager::PoolData::Stock() {
    for (int i = 0; i < template_->initCount; ++i) AddCopy();
}

Ref<SceneObject> PoolManager::Pick(Ref<SceneObject> template_) {
    return Pick(template_->GetOrAdd<PoolObject>());
}

Ref<SceneObject> PoolManager::Pick(Ref<PoolObject> template_) {
    PoolData& data = pool[template_->InstanceId()];
    if (!data.container) {
        data = {template_, SceneObject::Make(template_->Owner()->name, Owner())};
        data.Stock();
    }
    Ref<SceneObject> picked;
    if (data.instances.empty()) {
        data.Stock();
    } else {
        // Null entries must go first, as `isFree` dereferences each copy that it visits.
        std::erase(data.instances, nullptr);
        const auto isFree = [](Ref<SceneObject> copy) { return !copy->IsActiveSelf(); };
        const auto found = std::find_if(data.instances.rbegin(), data.instances.rend(), isFree);
        if (found != data.instances.rend()) picked = *found;
    }
    // Reached when every copy is in use: the pool grows by one.
    if (!picked) picked = data.AddCopy();
    picked->SetParent(data.container);
    picked->SetActive(true);
    return picked;
}

}  // namespace Tessarin::Core
