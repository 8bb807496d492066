#include "scripting/lists/IActionsList.h"

namespace Tessarin::Core {

void IActionsList::Describe(Type<IActionsList>& type) {
    type.Field("actions", &IActionsList::actions);
    type.Property("executingIndex", &IActionsList::executingIndex)
        .Property("isExecuting", &IActionsList::isExecuting);
    type.Operation("Cancel", &IActionsList::Cancel).Operation("Stop", &IActionsList::Stop);
    type.ShortForm([](IActionsList& list, const Node& node, Reader& reader) {
        if (node.IsList()) reader.Read(list.actions, node);
        return node.IsList();
    });
}

void IActionsList::Execute(Ref<SceneObject> target, Callback<> callback, Parameters parameters) {
    RoutineHost::Start(ExecuteRoutine(target, std::move(callback), std::move(parameters)));
}

Routine IActionsList::ExecuteRoutine(Ref<SceneObject> target, Callback<> callback, Parameters parameters) {
    cancelExecution = false;
    isExecuting = true;
    // Where each action was found last, only to have the next one fetched before it is needed again.
    std::vector<const void*> found;
    for (int64_t i = 0; i < std::ssize(actions) && !cancelExecution; i = i < 0 ? 0 : i + 1) {
        IAction* action = actions[i].Get();
        if (!action) continue;
        found.resize(actions.size());
        found[i] = action;
        const int index = executingIndex = static_cast<int>(i);

        // Kept here too, as another run of this list may replace the field meanwhile.
        std::optional<ActionRoutine> waited;
        const bool sound = Guarded(action, [&] {
            if (action->InstantExecute(target, actions, index, parameters)) return;
            actionRoutine = waited.emplace(action->Execute(target, actions, index, parameters));
        });
        if (!sound) break;
        if (!waited) continue;

        // What the next step most likely reads, to have it fetched before this list goes on. The action may
        // have changed the list.
        if (!actions.empty()) {
            found.resize(actions.size());
            const size_t next = i + 1 < std::ssize(actions) ? i + 1 : 0;
            Routines::WillRead(&actions);
            Routines::WillRead(&actions[next]);
            Routines::WillRead(actions[next].Lookup());
            Routines::WillRead(found[next]);
        }
        co_yield waited->routine;
        const LastYield last = waited->Result();
        if (last.kind == LastYield::Kind::None) break;
        if (last.kind == LastYield::Kind::Integer) i += last.integer;
    }
    executingIndex = -1;
    isExecuting = false;
    callback();
}

void IActionsList::Cancel() {
    if (isExecuting) cancelExecution = true;
}

void IActionsList::Stop() {
    if (!isExecuting) return;
    cancelExecution = true;
    const int index = std::exchange(executingIndex, 0);
    if (index >= 0 && index < std::ssize(actions) && actions[index]) actions[index]->Stop();
}

}  // namespace Tessarin::Core
