/*
 * Turns content paths into objects and keeps them for the run. A lookup asks the per-run library
 * first, then builds from a YAML file, then tries the other registered file kinds, and last asks
 * the asset set at the parent path for a member. Building may look up further paths, so builds
 * nest, and they share one list of made objects and a depth counter. The search by type reads
 * parsed files and builds nothing.
 */
#include "platform/content/Content.h"

#include "platform/content/AssetSet.h"
#include "platform/content/Builder.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Application.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/PerRun.h"

namespace Content {
namespace {

struct Library {
    std::map<std::string, Ref<Object>> loaded;
    /// What the loads in progress have made. Files may refer to one another, so they stand or fall together.
    std::vector<Ref<Object>> made;
    int depth = 0;
};
PerRun<Library> library;

// The size taken at the start marks where this build's objects begin. If an outer build has made 3
// and this one adds 2 and throws, those 2 are destroyed, newest first, and the error goes on to
// the outer build. If this one succeeds, its 2 stay on the list, so a later failure outside
// destroys all 5.
template <class MakeRoot>
Ref<Object> Build(const std::string& path, const Node& file, MakeRoot makeRoot) {
    const size_t madeBefore = library->made.size();
    ++library->depth;
    try {
        Builder builder(file, library->made);
        // Registered before Finish runs, so that a file which refers back to this path gets this
        // root instead of building it again.
        const Ref<Object> root = library->loaded[path] = makeRoot(builder);
        if (const auto asset = root.As<DataAsset>()) asset->contentPath = path;
        builder.Finish();
        if (--library->depth == 0) library->made.clear();
        return root;
    } catch (...) {
        --library->depth;
        for (auto& made = library->made; made.size() > madeBefore; made.pop_back()) {
            Lifecycle::DestroyNow(made.back());
        }
        throw;
    }
}

Ref<Object> Loaded(const std::string& path) {
    const auto found = library->loaded.find(path);
    return found == library->loaded.end() ? nullptr : found->second;
}

bool MayHold(const std::string& path, const TypeInfo& type) {
    const Node* file = nullptr;
    if (!Guarded(nullptr, [&] { file = ContentFiles::Parsed(path); })) return false;
    if (!file) return type.family == TypeInfo::Family::Asset;
    if (file->Find("object")) return type.family != TypeInfo::Family::Asset;
    return std::ranges::any_of(file->keys, [&](const std::string& key) {
        const TypeInfo* named = Application::Types().Find(key);
        return named && named->IsA(type);
    });
}

}  // namespace

Ref<Object> Find(const std::string& path) {
    if (const Ref<Object> loaded = Loaded(path)) return loaded;
    if (const Node* file = ContentFiles::Parsed(path)) {
        return Build(path, *file, [](Builder& builder) { return builder.MakeAsset(); });
    }
    for (const auto& [ending, make] : Application::Types().FileKinds()) {
        const auto file = ContentFiles::Locate(path + ending);
        if (!file) continue;
        const Ref<DataAsset> asset = make(*file);
        asset->contentPath = path;
        return library->loaded[path] = asset;
    }
    // For "resources/tiles/grass", the set is sought at "resources/tiles" and asked for "grass".
    // The search recurses one folder up at a time and ends at a path with no slash.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    const Ref<AssetSet> set = Find(path.substr(0, slash)).As<AssetSet>();
    const Ref<DataAsset> member = set ? set->Member(path.substr(slash + 1)) : nullptr;
    // Kept, so that the next reference to it looks for no file of its own again.
    if (member) library->loaded[path] = member;
    return member;
}

Ref<Scene> RequireScene(const std::string& name) {
    const std::string path = "scenes/" + name;
    if (const Ref<Scene> loaded = Loaded(path).As<Scene>()) return loaded;
    const Node* file = ContentFiles::Parsed(path);
    if (!file) throw ContentError("there is no scene \"{}\"", name);
    return Build(path, *file, [&](Builder& builder) { return builder.MakeScene(name); }).As<Scene>();
}

std::vector<std::string> PathsOf(const TypeInfo& type, const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& name : ContentFiles::List(folder)) {
        const std::string path = name.substr(0, name.rfind('.'));
        // Names come sorted, so hero.png and hero.yaml follow each other and yield their path
        // once.
        if ((paths.empty() || paths.back() != path) && MayHold(path, type)) paths.push_back(path);
    }
    return paths;
}

std::string PathOf(Ref<Object> object) {
    if (const auto asset = object.As<DataAsset>()) return asset->contentPath;
    // The library holds whole objects, so a component is looked up through its owner.
    if (const auto component = object.As<Component>()) object = component->Owner();
    for (const auto& [path, loaded] : library->loaded) {
        if (object && loaded == object) return path;
    }
    return "";
}

}  // namespace Content
