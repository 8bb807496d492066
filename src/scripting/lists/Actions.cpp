/*
 * Starts an action list on request and reports its start and end through events. Execute claims
 * the shared blocking flag if the list is not a background one, then hands the list a callback
 * that leads to OnFinish. The flag is given back through Unblock when the list finishes, fails to
 * start or loses its component.
 */
#include "scripting/lists/Actions.h"

namespace Tessarin::Core {

PerRun<bool> Actions::IS_BLOCKING_ACTION_RUNNING;

void Actions::Describe(Type<Actions>& type) {
    type.Field("actionsList", &Actions::actionsList).Field("runInBackground", &Actions::runInBackground);
    type.Field("destroyAfterFinishing", &Actions::destroyAfterFinishing);
    type.Field("onExecute", &Actions::onExecute).Field("onFinish", &Actions::onFinish);
    type.Operation("Execute", [](Actions& actions) { actions.Execute(); });
    type.Operation("Execute", &Actions::ExecuteWithTarget);
    type.Operation("ExecuteWithTarget", &Actions::ExecuteWithTarget).Operation("Stop", &Actions::Stop);
    type.ShortForm([](Actions& actions, const Node& node, Reader& reader) {
        if (node.IsList()) reader.Read(actions.actionsList, node);
        return node.IsList();
    });
}

void Actions::Execute(Ref<SceneObject> target, const Parameters& parameters) {
    if (List().isExecuting) return;
    if (!runInBackground) {
        // If another list holds the flag, this returns before isBlocking is set, so a later
        // Unblock here can't release a flag that belongs to the other list.
        if (std::exchange(*IS_BLOCKING_ACTION_RUNNING, true)) return;
        isBlocking = true;
    }
    onExecute.Raise(target);
    // Pinned: the list calls back even if this has been destroyed by then.
    const auto finish = Callback<>::Unowned([self = Pin(this)] { self->OnFinish(); });
    // A start that fails may never reach the callback, so the flag is released here.
    if (!Guarded(this, [&] { List().Execute(target, finish, parameters); })) Unblock();
}

void Actions::OnFinish() {
    // Listeners run while the flag is still held: a blocking list that they start from here is
    // dropped.
    onFinish.Raise();
    Unblock();
    if (destroyAfterFinishing && !isDestroyed) Destroy(Owner());
}

void Actions::Stop() {
    // The list still calls back when it ends, so OnFinish follows a stop too.
    if (actionsList) actionsList->Stop();
}

IActionsList& Actions::List() {
    if (!actionsList) actionsList = Owner()->Add<IActionsList>();
    return *actionsList;
}

void Actions::WhenDestroyed() {
    isDestroyed = true;
    Unblock();
}

void Actions::Unblock() {
    if (std::exchange(isBlocking, false)) *IS_BLOCKING_ACTION_RUNNING = false;
}

}  // namespace Tessarin::Core
