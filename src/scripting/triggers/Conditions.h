#pragma once

#include "scripting/lists/Actions.h"
#include "scripting/triggers/ICondition.h"

namespace Tessarin::Core {

/// Conditions, and the actions to run when they hold.
class Clause : public Component {
public:
    std::string description = "Clause";
    Ref<IConditionsList> conditionsList;
    Ref<Actions> actions;
    Event<> onCheckConditions;
    Event<> onExecuteActions;
    /// Accepted from content, and of no effect in play.
    bool isExpanded = false;

    static void Describe(Type<Clause>& type);

    /// With no list, it holds.
    virtual bool CheckConditions(Ref<SceneObject> target, const Parameters& parameters = {});
    virtual void ExecuteActions(Ref<SceneObject> target, const Parameters& parameters = {});
};

/// Runs the first clause that holds, or else the default actions.
class Conditions : public Component {
public:
    std::vector<Ref<Clause>> clauses;
    Ref<Actions> defaultActions;
    Event<> onInteract;

    static void Describe(Type<Conditions>& type);

    void Interact() { Interact(nullptr); }
    virtual void Interact(Ref<SceneObject> target, const Parameters& parameters = {});
    /// Ends when the chosen list does. It runs the bare list: no events of `Actions`, and no blocking.
    virtual Routine InteractRoutine(Ref<SceneObject> target);

private:
    Ref<Clause> FirstHolding(Ref<SceneObject> target, const Parameters& parameters);
};

}  // namespace Tessarin::Core
