/*
 * Maps each variable or list to a text id and keeps its listeners in an Event under that id.
 * Adding a listener creates the entry, removing the last one erases it, and raising looks it up
 * without creating one. Local variables and lists are identified by the InstanceId of their
 * object, so adding and removing must be given the same object.
 */
#include "scripting/variables/VariablesEvents.h"

namespace Tessarin::Variables {

namespace {

// The variable "health" on the object with id 42 gives "local:42:health", which keeps it apart
// from the same name on another object.
std::string LocalId(Ref<SceneObject> object, const std::string& name) {
    return fmt::format("local:{0}:{1}", object->InstanceId(), name);
}

// The id stands for the whole list; the position travels as an argument of the event.
std::string ListId(Ref<SceneObject> list) {
    return fmt::format("list:{0}", list->InstanceId());
}

/// Drops the entry with its last listener, so that the ids of bygone objects do not pile up.
template <class Events, class Listener>
void RemoveFrom(Events& events, const std::string& id, const Listener& listener) {
    const auto found = events.find(id);
    if (found == events.end()) return;
    found->second.Remove(listener);
    if (found->second.ListenerCount() == 0) events.erase(found);
}

template <class Events, class... Args>
void RaiseIn(Events& events, const std::string& id, const Args&... args) {
    if (const auto found = events.find(id); found != events.end()) found->second.Raise(args...);
}

}  // namespace

void VariablesEvents::SetOnChangeGlobal(const Listener& listener, const std::string& name) {
    onVariableChange[name].Add(listener);
}

void VariablesEvents::RemoveChangeGlobal(const Listener& listener, const std::string& name) {
    RemoveFrom(onVariableChange, name, listener);
}

void VariablesEvents::SetOnChangeLocal(const Listener& listener, Holder object, const std::string& name) {
    if (object) onVariableChange[LocalId(object, name)].Add(listener);
}

void VariablesEvents::RemoveChangeLocal(const Listener& listener, Holder object, const std::string& name) {
    if (object) RemoveFrom(onVariableChange, LocalId(object, name), listener);
}

void VariablesEvents::OnChangeGlobal(const std::string& name) {
    RaiseIn(onVariableChange, name, name);
}

// The listener is handed the plain name, not the composed id.
void VariablesEvents::OnChangeLocal(Holder object, const std::string& name) {
    if (object) RaiseIn(onVariableChange, LocalId(object, name), name);
}

void VariablesEvents::OnListChange(Holder list, int index, const Value& previous, const Value& next) {
    Raise(onListChg, list, index, previous, next);
}

void VariablesEvents::OnListAdd(Holder list, int index, const Value& next) {
    // An added item has no previous value, so listeners get an empty one.
    Raise(onListAdd, list, index, {}, next);
}

void VariablesEvents::OnListRemove(Holder list, int index, const Value& previous) {
    Raise(onListRmv, list, index, previous, {});
}

void VariablesEvents::Start(ListEvents& events, const ListListener& listener, Holder list) {
    if (list) events[ListId(list)].Add(listener);
}

void VariablesEvents::Stop(ListEvents& events, const ListListener& listener, Holder list) {
    if (list) RemoveFrom(events, ListId(list), listener);
}

void VariablesEvents::Raise(ListEvents& events, Holder list, int index, const Value& previous,
                            const Value& next) {
    if (!list) return;
    const std::string id = ListId(list);
    RaiseIn(events, id, index, previous, next);
    // Runs after the listeners of the specific kind. A listener registered for both additions and
    // any change hears an added item twice.
    RaiseIn(onListAny, id, index, previous, next);
}

}  // namespace Tessarin::Variables
