#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Maths.h"
#include "platform/core/Scene.h"

template <class T>
const TypeInfo& TypeOf();

/// Whether a search passes over inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// Whose axes a vector is given in.
DESCRIBED_ENUM(Space, World, Self);

/// A thing in a scene: a place in the hierarchy and in space, and components that give it behaviour. It is
/// its own transform. Its parent, or else its scene, owns it.
class SceneObject final : public Object {
public:
    static void Describe(Type<SceneObject>& type);

    /// A new, active object at its parent's origin, or at the root of the active scene.
    static Ref<SceneObject> Make(std::string name, Ref<SceneObject> parent = {});

    std::string name;
    std::string tag;
    int layer = 0;

    /// Its own flag and those of all above it are set, and it is in a loaded scene.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    Ref<Scene> GetScene() const { return scene; }
    /// It is part of a blueprint, not of a loaded scene.
    bool IsTemplate() const { return scene && scene->IsBlueprint(); }
    std::string Path() const override;

    // Hierarchy.

    Ref<SceneObject> Parent() const { return parent; }
    /// Copy the list before doing anything that may change it.
    const std::vector<Ref<SceneObject>>& Children() const { return children; }
    /// Raises an error for an index out of range.
    Ref<SceneObject> Child(int index) const;
    /// Reaches down by names, as in "Hud/Money".
    Ref<SceneObject> Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(Ref<SceneObject> ancestor) const;
    /// It becomes the last child, or a root for none, and keeps its world placement or else its local one.
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    /// An index out of range is the nearest end.
    void SetSiblingIndex(int index);

    // Placement.

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned child sits under an unevenly scaled parent.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 ToWorldPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocalPoint(Vec3 world) const;

    const Mat4& WorldMatrix() const;
    /// Differs from the last reading whenever the world placement may have changed since.
    uint32_t PlacementVersion() const;

    // Components. `T` may be a base class or an interface.

    const std::vector<Ref<Component>>& Components() const { return components; }

    /// On an active object, `WhenCreated` and `WhenEnabled` run inside this call.
    Ref<Component> Add(const TypeInfo& type);
    template <class T>
    Ref<T> Add() {
        return Add(TypeOf<T>()).template As<T>();
    }

    Ref<Component> Get(const TypeInfo& type) const;
    template <class T>
    Ref<T> Get() const {
        for (const Ref<Component> component : components) {
            if (const Ref<T> match = component.As<T>()) return match;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// The object itself is always searched, then its children depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Ref<SceneObject> child : children) {
            if (!child->IsSearched(search)) continue;
            if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        Walk([&](const SceneObject& object) { object.Collect(found); }, search);
        return found;
    }

    /// The object itself first.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// Visits it and all below it, depth first. `visit` must leave the hierarchy as it is.
    template <class Visit>
    void Walk(Visit&& visit, Search search = Search::IncludeInactive) const {
        visit(const_cast<SceneObject&>(*this));
        for (const Ref<SceneObject> child : children) {
            if (child->IsSearched(search)) child->Walk(visit, search);
        }
    }

    /// Delivers a hook to each running component, logging the errors that it raises.
    template <class Hook>
    void Notify(Hook&& hook) const {
        for (size_t i = 0, count = components.size(); i < count; ++i) {
            Component& component = *components[i];
            if (component.IsRunning()) Guarded(&component, [&] { hook(component); });
        }
    }

private:
    friend class Copier;
    friend class Lifecycle;

    bool IsSearched(Search search) const { return activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const Ref<Component> component : components) {
            if (const Ref<T> match = component.As<T>()) found.push_back(match);
        }
    }

    std::vector<Ref<SceneObject>>& Siblings() const { return parent ? parent->children : scene->roots; }
    /// Puts it under a parent or, without one, at the root of a scene. Runs no hooks.
    void Attach(Ref<SceneObject> newParent, Ref<Scene> newScene);
    void Detach();
    void MarkMoved();

    Ref<Scene> scene;
    Ref<SceneObject> parent;
    std::vector<Ref<SceneObject>> children;
    std::vector<Ref<Component>> components;
    bool activeSelf = true;
    bool active = false;
    bool ending = false;

    /// While this is set, it is set on all below too.
    mutable bool moved = true;
    mutable uint32_t placementVersion = 0;
    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable Quat worldRotation;
    mutable Mat4 worldMatrix;
};
