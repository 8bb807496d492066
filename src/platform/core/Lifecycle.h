#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/content/TypeInfo.h"
#include "platform/core/DataAsset.h"
#include "platform/core/SceneObject.h"

/// Makes and ends objects and calls their hooks at the right times. For the platform's own use.
class Lifecycle {
public:
    // Making runs no hooks: `Settle` does.
    static Scene& MakeScene(std::string name, bool blueprint);
    static SceneObject& MakeObject(Ref<SceneObject> parent, Ref<Scene> sceneIfRoot);
    static Component& MakeComponent(SceneObject& owner, const TypeInfo& type);
    static Ref<DataAsset> MakeAsset(const TypeInfo& type);
    static void MoveToScene(SceneObject& object, Ref<Scene> scene);

    /// Runs the hooks that a change of flags or parents calls for. With several roots, all count as active
    /// before the first hook runs.
    static void Settle(std::span<const Ref<SceneObject>> roots);
    static void Settle(SceneObject& object);
    static void Settle(Component& component);

    static void StartPending();
    static void Run(FrameHook hook);
    static void NotifyAll(const std::function<void(Component&)>& hook);

    static void DestroyPending();
    static void DestroyNow(Ref<Object> object);
    /// At the end of the run: every scene, blueprint and asset.
    static void DestroyEverything();

    /// The components of the loaded scenes that `matches` accepts, oldest first. It is asked once per type.
    static std::vector<Ref<Component>> Find(const std::function<bool(Component&)>& matches, Search search);

private:
    static void Flag(SceneObject& object, std::vector<Ref<Component>>& affected);
    static void End(Component& component);
    static void EndTrees(std::vector<Ref<SceneObject>> roots);
    static void EndScene(Scene& scene);
    static void Release(Component& component);
    static void Release(SceneObject& object);
};
