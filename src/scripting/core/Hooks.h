#pragma once

#include <typeindex>
#include <unordered_map>

#include "platform/core/PerRun.h"
#include "platform/core/SceneObject.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// Marks an object that scripts address by its role. Of several of a kind, the last created wins.
template <class T>
class IHook : public Component {
public:
    static Ref<T> Instance() { return *instance; }
    /// The marked object, or none.
    static Ref<SceneObject> Marked() { return *instance ? (*instance)->Owner() : nullptr; }

    /// The marked object's component, remembered once found.
    template <class C>
    Ref<C> Get() {
        Ref<Component>& cached = components[typeid(C)];
        if (!cached) cached = Owner()->template Get<C>();
        return cached.As<C>();
    }

    void WhenCreated() override { *instance = static_cast<T*>(this); }

private:
    static inline PerRun<Ref<T>> instance;
    std::unordered_map<std::type_index, Ref<Component>> components;
};

class HookPlayer final : public IHook<HookPlayer> {};
class HookCamera final : public IHook<HookCamera> {};

}  // namespace Tessarin::Core
