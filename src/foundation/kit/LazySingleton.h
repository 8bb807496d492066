#pragma once

#include "platform/core/PerRun.h"
#include "platform/core/Scenes.h"

namespace Wendrel {

/// The base of a manager that scenes place by hand. It is never created, nor kept across loads, by this.
template <class T>
class LazySingleton : public Component {
public:
    /// None if no active object carries one.
    static Ref<T> Instance() {
        if (!*instance) *instance = FindFirst<T>();
        return *instance;
    }

private:
    static inline PerRun<Ref<T>> instance;
};

}  // namespace Wendrel
