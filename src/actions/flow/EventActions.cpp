/*
 * Two actions send a named event through the shared EventDispatchManager, together with the object
 * that the list runs for. They differ in where the name comes from: a field of the action, or a
 * variable read at run time. The data asset beside them holds names too, but neither action
 * consults it, so a name that is absent there is dispatched all the same.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "foundation/kit/SingletonDataAsset.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/lists/IAction.h"
#include "scripting/services/EventDispatchManager.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

class ActionDispatchEvent final : public InstantAction {
public:
    std::string eventName = "my-event";

    static void Describe(Type<ActionDispatchEvent>& type) {
        type.Field("eventName", &ActionDispatchEvent::eventName);
        type.ShortForm(MainField<&ActionDispatchEvent::eventName>);
    }

    void Run(Ref<SceneObject> target) override {
        EventDispatchManager::Instance()->Dispatch(eventName, target);
    }
};

/// The event's name is a variable's value as text.
class ActionDispatchEventGlobalVariable final : public InstantAction {
public:
    VariableProperty eventName;

    static void Describe(Type<ActionDispatchEventGlobalVariable>& type) {
        type.Field("eventName", &ActionDispatchEventGlobalVariable::eventName);
    }

    void Run(Ref<SceneObject> target) override {
        // The variable is read on each run, so one action can send different events as its value
        // changes. The target serves twice: to resolve the variable, and as the object sent with
        // the event.
        EventDispatchManager::Instance()->Dispatch(eventName.ToStringValue(target), target);
    }
};

/// A list of the bus's event names, for those who write content.
class EventsDatabase final : public Wendrel::SingletonDataAsset<EventsDatabase> {
public:
    std::vector<std::string> eventNames;

    static void Describe(Type<EventsDatabase>& type) {
        type.Field("eventNames", &EventsDatabase::eventNames);
    }
};

}  // namespace

void RegisterEventActions(TypeRegistry& types) {
    types.Add<ActionDispatchEvent, IAction>("ActionDispatchEvent");
    types.Add<ActionDispatchEventGlobalVariable, IAction>("ActionDispatchEventGlobalVariable");
    // Registered with no base type, unlike the actions, because it is an asset and not an entry of
    // a list.
    types.Add<EventsDatabase>("EventsDatabase");
}

}  // namespace Tessarin::Core
