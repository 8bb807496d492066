#pragma once

#include "scripting/lists/IAction.h"
#include "scripting/lists/RoutineHost.h"

namespace Tessarin::Core {

/// Runs its actions in order. Empty entries are passed over.
class IActionsList final : public Component {
public:
    std::vector<Ref<IAction>> actions;
    /// -1 while idle.
    int executingIndex = -1;
    bool isExecuting = false;

    static void Describe(Type<IActionsList>& type);

    /// A list of instant actions ends, and calls back, before this returns.
    void Execute(Ref<SceneObject> target, Callback<> callback = {}, Parameters parameters = {});
    /// The run itself, for a caller that starts it on the `RoutineHost` and waits for it.
    Routine ExecuteRoutine(Ref<SceneObject> target, Callback<> callback = {}, Parameters parameters = {});

    /// Ends the list after its current action.
    void Cancel();
    /// Also asks that action to end early.
    void Stop();

private:
    ActionRoutine actionRoutine;
    bool cancelExecution = false;
};

}  // namespace Tessarin::Core
