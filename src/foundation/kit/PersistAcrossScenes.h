#pragma once

#include <set>

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/core/Scenes.h"

namespace Wendrel {

/// Keeps its object across scene loads.
class PersistAcrossScenes final : public Component {
public:
    /// Of the objects of one name that have this set, only the first of the run stays.
    bool destroyIfPresent = false;

    static void Describe(Type<PersistAcrossScenes>& type) {
        type.Field("destroyIfPresent", &PersistAcrossScenes::destroyIfPresent);
    }

    void WhenCreated() override {
        Scenes::KeepAcrossLoads(Owner());
        if (destroyIfPresent && !Names->insert(Owner()->name).second) Destroy(Owner());
    }

private:
    static inline PerRun<std::set<std::string>> Names;
};

}  // namespace Wendrel
