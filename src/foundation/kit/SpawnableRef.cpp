/*
 * Makes copies of a template named by its resource path, either at once or in a later frame. The
 * asynchronous forms hand a coroutine to the ActionScheduler, which waits a frame and then calls
 * the matching synchronous form.
 */
#include "foundation/kit/SpawnableRef.h"

#include "foundation/kit/ActionScheduler.h"
#include "platform/content/Content.h"
#include "platform/content/Copy.h"

namespace Utils {

namespace {

// The arguments are held by value because the routine outlives the call that started it. An absent
// parent selects the form without one, whereas a parent that is given but none still goes to the
// form that logs.
Routine SpawnLater(SpawnableRef spawnable, std::optional<Ref<SceneObject>> parent,
                   SpawnableRef::Spawned onCompleted) {
    co_yield NextFrame{};
    const Ref<SceneObject> copy =
        parent ? spawnable.SpawnFromResources(*parent) : spawnable.SpawnFromResources();
    if (copy) onCompleted(copy);
}

}  // namespace

void SpawnableRef::Describe(Type<SpawnableRef>& type) {
    type.Field("templatePath", &SpawnableRef::templatePath);
    // Only a scalar is taken as the path; for any other node the path is left alone and the result
    // is false.
    type.ShortForm([](SpawnableRef& spawnable, const Node& node, Reader&) {
        if (node.IsScalar()) spawnable.templatePath = node.text;
        return node.IsScalar();
    });
}

Ref<SceneObject> SpawnableRef::SpawnFromResources(Ref<SceneObject> parent) const {
    if (const auto source = Resources::Load<SceneObject>(templatePath)) return CopyOf(source, parent);
    Log::Error("Error: No prefab Exists to instantiate");
    return {};
}

Ref<SceneObject> SpawnableRef::SpawnFromResources() const {
    const auto source = Resources::Load<SceneObject>(templatePath);
    return source ? CopyOf(source) : nullptr;
}

// Needs an active ActionScheduler in the loaded scenes, since the instance is used without a
// check.
void SpawnableRef::SpawnFromResourcesAsync(Ref<SceneObject> parent, Spawned onCompleted) const {
    ActionScheduler::Instance()->LoadAction(SpawnLater(*this, parent, std::move(onCompleted)));
}

void SpawnableRef::SpawnFromResourcesAsync(Spawned onCompleted) const {
    ActionScheduler::Instance()->LoadAction(SpawnLater(*this, std::nullopt, std::move(onCompleted)));
}

}  // namespace Utils
