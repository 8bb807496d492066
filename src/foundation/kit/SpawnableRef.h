#pragma once

#include <string>

#include "platform/core/SceneObject.h"

namespace Utils {

/// A template by its path among the resources, loaded only when a copy is wanted.
struct SpawnableRef {
    using Spawned = Callback<Ref<SceneObject>>;

    static void Describe(Type<SpawnableRef>& type);

    /// A missing template gives none; the forms with a parent also log it.
    Ref<SceneObject> SpawnFromResources(Ref<SceneObject> parent) const;
    Ref<SceneObject> SpawnFromResources() const;

    /// In a later frame, on the `ActionScheduler`. For a missing template it does not call back.
    void SpawnFromResourcesAsync(Ref<SceneObject> parent, Spawned onCompleted) const;
    void SpawnFromResourcesAsync(Spawned onCompleted) const;

    std::string templatePath;
};

}  // namespace Utils
