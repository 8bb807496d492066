#pragma once

#include "scripting/lists/IActionsList.h"

namespace Tessarin::Core {

/// Owns an action list, and is what triggers, buttons and game code start.
class Actions : public Component {
public:
    Ref<IActionsList> actionsList;
    /// Of the lists that have this clear, only one runs at a time.
    bool runInBackground = true;
    bool destroyAfterFinishing = false;
    Event<Ref<SceneObject>> onExecute;
    Event<> onFinish;

    static void Describe(Type<Actions>& type);
    static bool IsBlockingActionRunning() { return *IS_BLOCKING_ACTION_RUNNING; }

    /// The request is dropped if the list is running or blocked.
    virtual void Execute(Ref<SceneObject> target, const Parameters& parameters = {});
    void Execute(const Parameters& parameters) { Execute(nullptr, parameters); }
    void Execute() { Execute(nullptr, {}); }
    void ExecuteWithTarget(Ref<SceneObject> target) { Execute(target); }
    virtual void OnFinish();
    virtual void Stop();

    /// `actionsList`, added first if it is missing.
    IActionsList& List();

    void WhenCreated() override { List(); }
    void WhenEnabled() override { List(); }
    void WhenDestroyed() override;

private:
    void Unblock();

    static PerRun<bool> IS_BLOCKING_ACTION_RUNNING;
    bool isBlocking = false;
    bool isDestroyed = false;
};

}  // namespace Tessarin::Core
