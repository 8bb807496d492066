#pragma once

#include "platform/content/Content.h"
#include "platform/core/PerRun.h"

namespace Wendrel {

/// The base of a data asset of which the resources hold one, anywhere.
template <class T>
class SingletonDataAsset : public DataAsset {
public:
    /// None if there is none.
    static Ref<T> Instance() {
        if (!*instance) {
            const std::vector<Ref<T>> all = Resources::LoadAll<T>();
            if (!all.empty()) *instance = all.front();
        }
        return *instance;
    }

private:
    static inline PerRun<Ref<T>> instance;
};

}  // namespace Wendrel
