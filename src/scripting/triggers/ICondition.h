#pragma once

#include "scripting/lists/IAction.h"

namespace Tessarin::Core {

/// A test. A leaf overrides the shortest form that has what it needs.
class ICondition : public Component {
public:
    virtual bool Check() { return true; }
    virtual bool Check(Ref<SceneObject> /*target*/) { return Check(); }
    virtual bool Check(Ref<SceneObject> target, const Parameters&) { return Check(target); }

protected:
    ICondition() = default;
};

/// Holds when all its conditions do, and stops at the first that does not.
class IConditionsList final : public Component {
public:
    std::vector<Ref<ICondition>> conditions;

    static void Describe(Type<IConditionsList>& type);

    bool Check(Ref<SceneObject> invoker, const Parameters& parameters = {}) const;
};

}  // namespace Tessarin::Core
