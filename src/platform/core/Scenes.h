#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/core/Lifecycle.h"

DESCRIBED_ENUM(LoadMode, Single, Additive);

/// A load that takes a few frames. Its progress rises to 0.9, then it is done and the progress is 1.
struct LoadOperation {
    float progress = 0;
    bool isDone = false;
};

/// The loaded scenes. Loads and unloads happen at the end of the frame, in the order asked. A scene that is
/// missing or faulty is logged, and the current ones stay.
namespace Scenes {

/// False if the scene cannot be loaded.
bool Load(const std::string& name, LoadMode mode = LoadMode::Single);
/// Null if the scene cannot be loaded.
std::shared_ptr<const LoadOperation> LoadAsync(const std::string& name, LoadMode mode = LoadMode::Single);
/// The last loaded scene cannot be unloaded. The operation is done once the request has had its turn.
std::shared_ptr<const LoadOperation> Unload(const std::string& name);

/// The scene that new objects go to: the one last loaded alone.
Ref<Scene> Active();
/// Raises an error if the scene is not loaded.
void SetActive(const std::string& name);
bool IsLoaded(const std::string& name);
/// The roots of every loaded scene, and the objects kept across loads.
std::vector<Ref<SceneObject>> Roots();

/// Makes the object a root that no load destroys.
void KeepAcrossLoads(Ref<SceneObject> object);

/// After the new objects' `WhenEnabled`, before their `WhenStarted`.
Event<std::string, LoadMode>& Loaded();
Event<std::string>& Unloaded();

/// Makes the scenes that a run starts with: one for the kept objects, and an empty active one.
void Open();
void ApplyRequests();

}  // namespace Scenes

/// The components of the loaded scenes that are a `T`, oldest first.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> found;
    const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    for (const Ref<Component> component : Lifecycle::Find(matches, search))
        found.push_back(component.As<T>());
    return found;
}
std::vector<Ref<Component>> FindAll(const TypeInfo& type, Search search = Search::ActiveOnly);

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindAll<T>(search);
    return found.empty() ? nullptr : found.front();
}

/// The active objects that `matches` accepts, in the order of the hierarchy.
std::vector<Ref<SceneObject>> FindObjects(const std::function<bool(const SceneObject&)>& matches);
Ref<SceneObject> FindWithTag(std::string_view tag);
