/*
 * Chooses one clause from an ordered list and runs its actions, with default actions to fall back
 * on. `Interact` starts the choice, while `InteractRoutine` also waits for it to finish; both
 * choose through `FirstHolding`. That search stops at the first clause that holds, so the order of
 * the list decides, and later clauses are not even checked.
 */
#include "scripting/triggers/Conditions.h"

namespace Tessarin::Core {

void Clause::Describe(Type<Clause>& type) {
    type.Field("description", &Clause::description).Field("isExpanded", &Clause::isExpanded);
    type.Field("conditionsList", &Clause::conditionsList).Field("actions", &Clause::actions);
    type.Field("onCheckConditions", &Clause::onCheckConditions)
        .Field("onExecuteActions", &Clause::onExecuteActions);
    type.ShortForm([](Clause& clause, const Node& node, Reader& reader) {
        // The key "do" marks the short form. Without it the node is declined before `ExpectKeys`
        // can object to its other keys.
        if (!node.Find("do")) return false;
        node.ExpectKeys("a clause", {"if", "do"});
        reader.ReadKey(clause.conditionsList, node, "if");
        reader.ReadKey(clause.actions, node, "do");
        return true;
    });
}

bool Clause::CheckConditions(Ref<SceneObject> target, const Parameters& parameters) {
    // Raised before the test, so listeners also hear of checks that fail.
    onCheckConditions.Raise();
    return !conditionsList || conditionsList->Check(target, parameters);
}

void Clause::ExecuteActions(Ref<SceneObject> target, const Parameters& parameters) {
    // Leaves before the event, so a clause without actions raises nothing.
    if (!actions) return;
    onExecuteActions.Raise();
    actions->Execute(target, parameters);
}

void Conditions::Describe(Type<Conditions>& type) {
    type.Field("clauses", &Conditions::clauses).Field("defaultActions", &Conditions::defaultActions);
    type.Field("onInteract", &Conditions::onInteract);
    type.Operation("Interact", [](Conditions& self) { self.Interact(); });
    type.Operation("Interact", [](Conditions& self, Ref<SceneObject> target) { self.Interact(target); });
    type.ShortForm([](Conditions& conditions, const Node& node, Reader& reader) {
        if (node.IsList()) reader.Read(conditions.clauses, node);
        return node.IsList();
    });
}

void Conditions::Interact(Ref<SceneObject> target, const Parameters& parameters) {
    onInteract.Raise();
    // A clause that holds but has no actions still counts as the choice, and the default actions
    // do not run.
    if (const Ref<Clause> clause = FirstHolding(target, parameters)) {
        clause->ExecuteActions(target, parameters);
    } else if (defaultActions) {
        // The default actions get the invoker, but never the parameters.
        defaultActions->Execute(target);
    }
}

Routine Conditions::InteractRoutine(Ref<SceneObject> target) {
    const Ref<Clause> clause = FirstHolding(target, {});
    if (const Ref<Actions> chosen = clause ? clause->actions : defaultActions) {
        co_yield RoutineHost::Start(chosen->List().ExecuteRoutine(target));
    }
}

Ref<Clause> Conditions::FirstHolding(Ref<SceneObject> target, const Parameters& parameters) {
    for (const Ref<Clause> clause : clauses) {
        // For a null, a failing and two holding clauses, the third entry is returned and the
        // fourth is never checked.
        if (clause && clause->CheckConditions(target, parameters)) return clause;
    }
    return {};
}

}  // namespace Tessarin::Core
