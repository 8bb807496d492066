/*
 * Implements the script actions that add to, remove from, clear, step through, loop over and
 * search a list of variables. Each action works out its list and objects from the invoker at the
 * moment it runs, so the same action can serve different invokers. The loop is a coroutine that
 * can wait over many frames for a script to end, while the others do their work within a single
 * Run call. The function at the end enters the classes in the type registry.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/triggers/Conditions.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Variables {
namespace {

class ActionListVariableAdd final : public InstantAction {
public:
    HelperGetListVariable listVariables;
    TargetSceneObject item;

    static void Describe(Type<ActionListVariableAdd>& type) {
        using A = ActionListVariableAdd;
        type.Field("listVariables", &A::listVariables).Field("item", &A::item);
    }

    // An item that gives no object is passed over, so the list is not touched for a missing
    // target.
    void Run(Ref<SceneObject> target) override {
        if (const Ref<SceneObject> object = item.GetSceneObject(target)) listVariables.Set(object, target);
    }
};

class ActionListVariableRemove final : public InstantAction {
public:
    HelperGetListVariable listVariables;

    static void Describe(Type<ActionListVariableRemove>& type) {
        type.Field("listVariables", &ActionListVariableRemove::listVariables);
    }

    // The helper plays two parts here: it finds the list, and its `select` and `index` say which
    // entry goes. Both are handed on as they stand, and the list turns them into a position.
    void Run(Ref<SceneObject> target) override {
        if (const Ref<ListVariables> list = listVariables.GetListVariables(target))
            list->Remove(listVariables.select, listVariables.index);
    }
};

class ActionListVariableClear final : public InstantAction {
public:
    NESTED_ENUM(ClearType, ClearAll, ClearEmpty);

    ClearType clear = ClearType::ClearAll;
    HelperListVariable listVariables;

    static void Describe(Type<ActionListVariableClear>& type) {
        using A = ActionListVariableClear;
        type.Field("clear", &A::clear).Field("listVariables", &A::listVariables);
    }

    void Run(Ref<SceneObject> target) override {
        const Ref<ListVariables> list = listVariables.GetListVariables(target);
        if (!list) return;
        // Goes from the last entry to the first, so that a removal can't shift entries still to be
        // visited. Going upwards, removing entry 0 of three would move the old entry 1 to 0, and
        // the loop would step past it.
        for (int i = list->Count() - 1; i >= 0; --i) {
            // A null item means "remove without asking". ClearAll gets it for each entry, so Peek
            // is called only for ClearEmpty, where an entry goes if it holds none.
            const Variable* item = clear == ClearType::ClearEmpty ? list->Peek(i) : nullptr;
            if (!item || item->Get().IsNone()) list->Remove(i);
        }
    }
};

// Works on the position that the list itself carries, so one action can move it and another read
// it. `pointer` is used only by VariableToIterator, and `variable` only by IteratorToVariable.
class ActionListVariableIterator final : public InstantAction {
public:
    NESTED_ENUM(Operation, VariableToIterator, IteratorToVariable, IteratorToNext, IteratorToPrevious);

    Operation operation = Operation::VariableToIterator;
    HelperListVariable listVariables;
    VariableProperty variable;
    NumberProperty pointer;

    static void Describe(Type<ActionListVariableIterator>& type) {
        using A = ActionListVariableIterator;
        type.Field("operation", &A::operation).Field("listVariables", &A::listVariables);
        type.Field("variable", &A::variable).Field("pointer", &A::pointer);
    }

    void Run(Ref<SceneObject> target) override {
        const Ref<ListVariables> list = listVariables.GetListVariables(target);
        if (!list) return;
        switch (operation) {
            case Operation::VariableToIterator: return list->SetInterator(pointer.GetInt(target));
            case Operation::IteratorToVariable: return variable.Set(list->iterator, target);
            case Operation::IteratorToNext: return list->NextIterator();
            case Operation::IteratorToPrevious: return list->PrevIterator();
        }
    }
};

/// Runs a script once for each object of a list, with that object as its invoker.
class ActionListVariableLoop final : public StoppableAction {
public:
    NESTED_ENUM(Source, Actions, Conditions, VariableWithActions, VariableWithConditions);

    HelperListVariable listVariables;
    Source source = Source::Actions;
    Ref<Actions> actions;
    Ref<Conditions> conditions;
    VariableProperty variable;

    static void Describe(Type<ActionListVariableLoop>& type) {
        using A = ActionListVariableLoop;
        type.Field("listVariables", &A::listVariables).Field("source", &A::source);
        type.Field("actions", &A::actions).Field("conditions", &A::conditions);
        type.Field("variable", &A::variable);
    }

    Routine Execute(Ref<SceneObject> target, ActionArray, int) override {
        // A stop left over from an earlier run would otherwise end the loop before its first
        // object.
        forceStop.Clear();
        const Ref<ListVariables> list = listVariables.GetListVariables(target);
        // At most one of the two scripts is set, as a source matches only one of these calls. With
        // VariableWithConditions, `toRun` is none and `toCheck` comes from the object held in
        // `variable`.
        const Ref<Actions> toRun = Pick(actions, Source::Actions, Source::VariableWithActions, target);
        const Ref<Conditions> toCheck =
            Pick(conditions, Source::Conditions, Source::VariableWithConditions, target);
        // The count is read anew on each pass, since the list may change while the routine waits.
        // Without a list the body never runs, and the routine goes straight to NextAction.
        for (int i = 0; list && i < list->Count() && !forceStop && !IsDestroyed(); ++i) {
            const Ref<SceneObject> item = list->ObjectAt(i);
            if (item && toCheck) toCheck->Interact(item);
            // Conditions are not waited for, so with a conditions source the whole list is gone
            // through without yielding a frame.
            if (!item || !toRun) continue;

            // Must come before Execute. A script that ends at once may call back before Execute
            // returns, and clearing the flag after that would leave the loop waiting for an end
            // already reported.
            executionComplete = false;
            toRun->List().Execute(item, {this, [this] { executionComplete = true; }});
            while (toRun && !forceStop && !executionComplete && !IsDestroyed()) co_yield NextFrame{};
            // A forced stop ends the wait but not the script started for this object, so that is
            // stopped here. The loop's own condition then keeps the next object from starting.
            if (toRun && forceStop) toRun->Stop();
        }
        co_yield NextAction;
    }

private:
    template <class Script>
    Ref<Script> Pick(Ref<Script> own, Source ownSource, Source heldSource, Ref<SceneObject> target) const {
        // The action's own script is returned even if it is none; `variable` is not used as a
        // fallback.
        if (source == ownSource) return own;
        const Ref<SceneObject> holder = source == heldSource ? variable.GetSceneObject(target) : nullptr;
        return holder ? holder->Get<Script>() : nullptr;
    }

    bool executionComplete = false;
};

/// Of objects equally far the first wins. `assignToVariable` is reached without the invoker.
class ActionListVariableSelect final : public InstantAction {
public:
    NESTED_ENUM(Select, Nearest, Farthest);

    HelperListVariable fromListVariables;
    Select select = Select::Nearest;
    TargetSceneObject to{TargetSceneObject::Target::Invoker};
    VariableProperty assignToVariable;

    static void Describe(Type<ActionListVariableSelect>& type) {
        using A = ActionListVariableSelect;
        type.Field("fromListVariables", &A::fromListVariables).Field("select", &A::select);
        type.Field("to", &A::to).Field("assignToVariable", &A::assignToVariable);
    }

    void Run(Ref<SceneObject> target) override {
        const Ref<ListVariables> list = fromListVariables.GetListVariables(target);
        const Ref<SceneObject> origin = to.GetSceneObject(target);
        if (!list || !origin) return;
        Ref<SceneObject> best;
        float bestDistance = 0;
        for (int i = 0; i < list->Count(); ++i) {
            const Ref<SceneObject> item = list->ObjectAt(i);
            if (!item) continue;
            const float distance = glm::distance(item->Position(), origin->Position());
            // `bestDistance` means nothing until `best` is set, so the first object is taken at
            // any distance. For Nearest with distances 5, 3 and 3, the 5 is taken, 3 < 5 replaces
            // it, and 3 < 3 fails, so the second object stays.
            const bool better = select == Select::Nearest ? distance < bestDistance : distance > bestDistance;
            if (best && !better) continue;
            best = item;
            bestDistance = distance;
        }
        // If the list holds no objects, the variable keeps its former value.
        if (best) assignToVariable.Set(best);
    }
};

}  // namespace
}  // namespace Tessarin::Variables

// The classes are in an unnamed namespace, so other source files can't name them and this function
// is their way into the registry. A new action in this file needs its own line here.
void Tessarin::Core::RegisterListActions(TypeRegistry& types) {
    types.Add<ActionListVariableAdd, IAction>("ActionListVariableAdd");
    types.Add<ActionListVariableRemove, IAction>("ActionListVariableRemove");
    types.Add<ActionListVariableClear, IAction>("ActionListVariableClear");
    types.Add<ActionListVariableIterator, IAction>("ActionListVariableIterator");
    types.Add<ActionListVariableLoop, IAction>("ActionListVariableLoop");
    types.Add<ActionListVariableSelect, IAction>("ActionListVariableSelect");
}
