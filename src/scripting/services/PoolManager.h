#pragma once

#include "scripting/core/Singleton.h"

namespace Tessarin::Core {

/// On a pooled object: deactivates it after `duration` seconds, which returns it to its pool.
class PoolObject final : public Component {
public:
    static constexpr int INIT_COUNT = 20;
    static constexpr float DURATION = 10;

    int initCount = INIT_COUNT;
    float duration = DURATION;

    static void Describe(Type<PoolObject>& type);

    void WhenEnabled() override;
    void WhenDisabled() override { StopAllRoutines(); }
};

/// Hands out copies of templates, reusing those that are inactive.
class PoolManager final : public Singleton<PoolManager> {
public:
    /// An active copy. The template itself is left deactivated.
    Ref<SceneObject> Pick(Ref<SceneObject> template_);
    Ref<SceneObject> Pick(Ref<PoolObject> template_);

private:
    struct PoolData {
        Ref<SceneObject> AddCopy();
        void Stock();

        Ref<PoolObject> template_;
        Ref<SceneObject> container;
        std::vector<Ref<SceneObject>> instances;
    };

    /// By the template's instance id.
    std::map<int, PoolData> pool;
};

}  // namespace Tessarin::Core
