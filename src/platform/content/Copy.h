#pragma once

#include "platform/core/DataAsset.h"
#include "platform/core/SceneObject.h"

// A copy has the described fields of its source, and references within the source point into the copy. Its
// first hooks run inside the call. The source may be a template or a live object.

/// Under `parent`, or at the root of the active scene, with the source's own local placement.
Ref<SceneObject> CopyOf(Ref<SceneObject> source, Ref<SceneObject> parent = {});
/// At a place in the world.
Ref<SceneObject> CopyOf(Ref<SceneObject> source, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

/// Copies the component's whole object, and gives the component's counterpart.
template <std::derived_from<Component> T, class... Place>
Ref<T> CopyOf(Ref<T> source, const Place&... place) {
    const auto& siblings = source->Owner()->Components();
    const auto index = std::find(siblings.begin(), siblings.end(), source) - siblings.begin();
    return CopyOf(source->Owner(), place...)->Components()[index].template As<T>();
}

Ref<DataAsset> CopyAsset(Ref<DataAsset> source);

/// The caller destroys the copy when done with it.
template <std::derived_from<DataAsset> T>
Ref<T> CopyOf(Ref<T> source) {
    return CopyAsset(source).template As<T>();
}

/// Fills a scene with copies of a blueprint's objects.
void CopyScene(const Scene& blueprint, Ref<Scene> scene);
