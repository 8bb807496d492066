#pragma once

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Value.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

class IAction;

using ActionArray = const std::vector<Ref<IAction>>&;
/// Passed on unchanged from whoever started a list; usually empty.
using Parameters = std::vector<Value>;

/// A waited action that ends on the integer r has its list go on r + 1 places further.
inline constexpr int NextAction = 0;
inline constexpr int FirstAction = std::numeric_limits<int>::min();

/// One step of a list. If `InstantExecute` answers false, the list waits for the routine of `Execute`; one
/// that ends without a last value ends the list. `target` is the invoker, and may be none.
class IAction : public Component {
public:
    virtual bool InstantExecute(Ref<SceneObject> /*target*/, ActionArray, int /*index*/) { return false; }
    virtual bool InstantExecute(Ref<SceneObject> target, ActionArray actions, int index, const Parameters&) {
        return InstantExecute(target, actions, index);
    }

    virtual Routine Execute(Ref<SceneObject> target, ActionArray actions, int index);
    virtual Routine Execute(Ref<SceneObject> target, ActionArray actions, int index, const Parameters&) {
        return Execute(target, actions, index);
    }

    /// Asks a running routine to end early.
    virtual void Stop() {}

protected:
    IAction() = default;
};

/// An action that always does its work at once.
class InstantAction : public IAction {
public:
    bool InstantExecute(Ref<SceneObject> target, ActionArray, int) final {
        Run(target);
        return true;
    }

protected:
    virtual void Run(Ref<SceneObject> target) = 0;
};

/// A waited action whose routine clears `forceStop` as it starts, and ends once it is set.
class StoppableAction : public IAction {
public:
    void Stop() override { forceStop.Set(); }

protected:
    /// Waits until `seconds` of game time are passed or it is stopped, then goes on with the next action.
    Routine Hold(float seconds);

    StopFlag forceStop;
};

}  // namespace Tessarin::Core
