#pragma once

#include <string>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/content/Type.h"

/// Scenes, templates and data assets by their paths under the content folders, without the ending. Each is
/// built once per run. Nothing of a faulty file stays loaded.
namespace Content {

/// A template's root object or a data asset; none if there is no such file. Raises an error for a faulty one.
Ref<Object> Find(const std::string& path);
/// A scene's blueprint. Raises an error if it is missing or faulty.
Ref<Scene> RequireScene(const std::string& name);

/// For a template, `T` may be a component of its root. None if there is no such file, if it is not a `T`, or
/// if it is faulty, which is logged.
template <class T>
Ref<T> Load(const std::string& path) {
    Ref<Object> found;
    Guarded(nullptr, [&] { found = Find(path); });
    return RefKind::Of<T>().Pick(found).template As<T>();
}

/// The paths of the files in and below `folder` that may hold a `type`, sorted.
std::vector<std::string> PathsOf(const TypeInfo& type, const std::string& folder);
/// The path that loads `object`; empty if it has no file of its own.
std::string PathOf(Ref<Object> object);

}  // namespace Content

/// What code loads by path: the content under "resources".
namespace Resources {

template <class T>
Ref<T> Load(const std::string& path) {
    return Content::Load<T>("resources/" + path);
}

template <class T>
std::vector<Ref<T>> LoadAll(const std::string& folder = "") {
    std::vector<Ref<T>> all;
    for (const std::string& path : Content::PathsOf(TypeOf<T>(), "resources/" + folder)) {
        if (const Ref<T> loaded = Content::Load<T>(path)) all.push_back(loaded);
    }
    return all;
}

}  // namespace Resources
