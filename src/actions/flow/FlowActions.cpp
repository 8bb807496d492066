/*
 * Lets one list steer others: start them, wait for them, cancel them, start over, or hand control
 * to conditions, triggers and bound calls. Where the subject can come from a variable, a private
 * Pick returns either the component set in the field or one found through the object that the
 * variable holds, and a null result means there is nothing to do. Work that may take time is done
 * in Execute, which yields until it is finished, while the instant actions do theirs in Run.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/triggers/Trigger.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

DESCRIBED_ENUM(ActionsSource, Actions, Variable);

/// Runs another component's bare list, without its rules for running and blocking lists.
class ActionActions final : public StoppableAction {
public:
    ActionsSource source = ActionsSource::Actions;
    Ref<Actions> actions;
    VariableProperty variable{Variable::VarType::LocalVariable};
    bool waitToFinish = false;

    static void Describe(Type<ActionActions>& type) {
        type.Field("source", &ActionActions::source).Field("actions", &ActionActions::actions);
        type.Field("variable", &ActionActions::variable).Field("waitToFinish", &ActionActions::waitToFinish);
        type.ShortForm(MainField<&ActionActions::actions>);
    }

    // Starts the picked list and, with waitToFinish, yields one frame at a time until that list
    // reports back, a stop is asked for, or one of the two sides is gone. Without waitToFinish the
    // other list runs on by itself and this one moves to its next action at once.
    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // A stop left from an earlier run would otherwise end this wait before it began.
        forceStop.Clear();
        if (const Ref<Actions> picked = Pick(target)) {
            // Must come before the start: if the other list finishes inside the Execute call, it
            // sets the flag there and then, and clearing it afterwards would leave the loop
            // waiting for a report that has already come.
            actionsComplete = false;
            picked->List().Execute(target, {this, &ActionActions::OnCompleteActions});
            // Both sides are tested anew each frame, picked for the other component and
            // IsDestroyed for this action, so that neither one's end leaves the loop running.
            while (waitToFinish && picked && !forceStop && !actionsComplete && !IsDestroyed())
                co_yield NextFrame{};
            // Passes the stop on to the list being waited for. When nobody waits the two are not
            // tied, and the other list is left to run.
            if (waitToFinish && picked && forceStop) picked->Stop();
        }
        co_yield NextAction;
    }

    void OnCompleteActions() { actionsComplete = true; }

private:
    Ref<Actions> Pick(Ref<SceneObject> target) const {
        // The field is returned as it is, null included, and the variable is not looked at.
        if (source == ActionsSource::Actions) return actions;
        const Ref<SceneObject> holder = variable.GetSceneObject(target);
        return holder ? holder->Get<Actions>() : nullptr;
    }

    bool actionsComplete = false;
};

class ActionConditions final : public IAction {
public:
    NESTED_ENUM(Source, Conditions, Variable);

    Source source = Source::Conditions;
    Ref<Conditions> conditions;
    VariableProperty variable;
    bool waitToFinish = false;

    static void Describe(Type<ActionConditions>& type) {
        type.Field("source", &ActionConditions::source).Field("conditions", &ActionConditions::conditions);
        type.Field("variable", &ActionConditions::variable)
            .Field("waitToFinish", &ActionConditions::waitToFinish);
    }

    // With waitToFinish it does nothing and returns false, which leaves the work to Execute.
    // Otherwise it returns true even if no component was picked, so a missing one does not hold
    // the list up.
    bool InstantExecute(Ref<SceneObject> target, ActionArray, int) override {
        if (waitToFinish) return false;
        if (const Ref<Conditions> picked = Pick(target)) picked->Interact(target);
        return true;
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // Yields the other component's own routine, so NextAction follows only once that routine
        // has ended. With nothing picked the list goes on directly.
        if (const Ref<Conditions> picked = Pick(target)) co_yield picked->InteractRoutine(target);
        co_yield NextAction;
    }

private:
    Ref<Conditions> Pick(Ref<SceneObject> target) const {
        if (source == Source::Conditions) return conditions;
        const Ref<SceneObject> holder = variable.GetSceneObject(target);
        return holder ? holder->Get<Conditions>() : nullptr;
    }
};

/// Ends another list after its current action, or asks that action to stop too.
class ActionCancelActions final : public InstantAction {
public:
    ActionsSource source = ActionsSource::Actions;
    Ref<Actions> actions;
    VariableProperty variable{Variable::VarType::LocalVariable};
    bool stopImmidiately = false;

    static void Describe(Type<ActionCancelActions>& type) {
        using A = ActionCancelActions;
        type.Field("source", &A::source).Field("actions", &A::actions).Field("variable", &A::variable);
        type.Field("stopImmidiately", &A::stopImmidiately);
    }

    void Run(Ref<SceneObject> target) override {
        const Ref<Actions> picked = Pick(target);
        // The component may be there without a list, and the cancel below goes through that list.
        if (!picked || !picked->actionsList) return;
        stopImmidiately ? picked->Stop() : picked->actionsList->Cancel();
    }

private:
    Ref<Actions> Pick(Ref<SceneObject> target) const {
        if (source == ActionsSource::Actions) return actions;
        const Ref<SceneObject> holder = variable.GetSceneObject(target);
        // Searches the holder's children as well, whereas the Pick of ActionActions asks for the
        // component with Get. Keep this in mind when both actions use the same variable.
        return holder ? holder->GetInChildren<Actions>() : nullptr;
    }
};

class ActionRestartActions final : public IAction {
public:
    // Yields FirstAction where others yield NextAction, so the list begins again from its top. A
    // list that reaches this action on every pass loops until something else ends it.
    Routine Execute(Ref<SceneObject>, ActionArray, int) override { co_yield FirstAction; }
};

class ActionTrigger final : public InstantAction {
public:
    Ref<Trigger> trigger;

    static void Describe(Type<ActionTrigger>& type) {
        type.Field("trigger", &ActionTrigger::trigger).ShortForm(MainField<&ActionTrigger::trigger>);
    }

    void Run(Ref<SceneObject> target) override {
        if (trigger) trigger->Execute(target);
    }
};

/// Makes the calls that content binds. Its short form is one call, or the list of them.
class ActionMethods final : public InstantAction {
public:
    Event<> events;

    static void Describe(Type<ActionMethods>& type) {
        type.Field("events", &ActionMethods::events);
        // Takes a list of calls, or a single node with a "call" key, which is wrapped into a list
        // of one so that both go through the same read. For any other node it returns false, which
        // declines the short form.
        type.ShortForm([](ActionMethods& action, const Node& node, Reader& reader) {
            if (!node.IsList() && !node.Find("call")) return false;
            reader.Read(action.events, node.IsList() ? node : Node::List({node}));
            return true;
        });
    }

    // The bound calls get no argument, so the list's target does not reach them.
    void Run(Ref<SceneObject>) override { events.Raise(); }
};

/// Lists only ever run on the game's thread, so it makes its calls at once.
class ActionCallMethodOnMainThread final : public InstantAction {
public:
    Event<> callMethods;

    static void Describe(Type<ActionCallMethodOnMainThread>& type) {
        type.Field("callMethods", &ActionCallMethodOnMainThread::callMethods);
    }

    void Run(Ref<SceneObject>) override { callMethods.Raise(); }
};

}  // namespace

void RegisterFlowActions(TypeRegistry& types) {
    types.Add<ActionActions, IAction>("ActionActions");
    types.Add<ActionConditions, IAction>("ActionConditions");
    types.Add<ActionCancelActions, IAction>("ActionCancelActions");
    types.Add<ActionRestartActions, IAction>("ActionRestartActions");
    types.Add<ActionTrigger, IAction>("ActionTrigger");
    types.Add<ActionMethods, IAction>("ActionMethods");
    types.Add<ActionCallMethodOnMainThread, IAction>("ActionCallMethodOnMainThread");
}

}  // namespace Tessarin::Core
