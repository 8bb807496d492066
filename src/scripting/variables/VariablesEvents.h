/*
 * Keeps the listeners for variable and list changes and calls them when a change is announced. The
 * On methods change no variable themselves: the code that made the change calls them, and they
 * pass on what they are given. A listener is dropped through the Remove or Stop method that
 * matches its registration, with the same object and name.
 */
#pragma once

#include <map>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Variables {

/// Tells of changes to variables. An operation on a missing object does nothing.
class VariablesEvents {
public:
    /// Hears the variable's name.
    using Listener = Callback<std::string>;
    /// Hears the position, the previous value and the new one.
    using ListListener = Callback<int, Value, Value>;
    using Holder = Ref<SceneObject>;

    void SetOnChangeGlobal(const Listener& listener, const std::string& name);
    void RemoveChangeGlobal(const Listener& listener, const std::string& name);
    void SetOnChangeLocal(const Listener& listener, Holder object, const std::string& name);
    void RemoveChangeLocal(const Listener& listener, Holder object, const std::string& name);

    // A listener for any kind hears changes, additions and removals; the other three hear one kind
    // each.
    void StartListenListAny(const ListListener& listener, Holder list) { Start(onListAny, listener, list); }
    void StartListenListChg(const ListListener& listener, Holder list) { Start(onListChg, listener, list); }
    void StartListenListAdd(const ListListener& listener, Holder list) { Start(onListAdd, listener, list); }
    void StartListenListRmv(const ListListener& listener, Holder list) { Start(onListRmv, listener, list); }
    void StopListenListAny(const ListListener& listener, Holder list) { Stop(onListAny, listener, list); }
    void StopListenListChg(const ListListener& listener, Holder list) { Stop(onListChg, listener, list); }
    void StopListenListAdd(const ListListener& listener, Holder list) { Stop(onListAdd, listener, list); }
    void StopListenListRmv(const ListListener& listener, Holder list) { Stop(onListRmv, listener, list); }

    void OnChangeGlobal(const std::string& name);
    void OnChangeLocal(Holder object, const std::string& name);
    // OnListChange hands on both values, while OnListAdd reports an empty previous value and
    // OnListRemove an empty new one.
    void OnListChange(Holder list, int index, const Value& previous, const Value& next);
    void OnListAdd(Holder list, int index, const Value& next);
    void OnListRemove(Holder list, int index, const Value& previous);

private:
    using ListEvents = std::map<std::string, Event<int, Value, Value>>;

    static void Start(ListEvents& events, const ListListener& listener, Holder list);
    static void Stop(ListEvents& events, const ListListener& listener, Holder list);
    // Not static like Start and Stop, because it also raises the event in onListAny besides the
    // given map.
    void Raise(ListEvents& events, Holder list, int index, const Value& previous, const Value& next);

    // Global variables are keyed by their plain name and local ones by object id and name, in the
    // same map.
    std::map<std::string, Event<std::string>> onVariableChange;
    ListEvents onListAny;
    ListEvents onListChg;
    ListEvents onListAdd;
    ListEvents onListRmv;
};

}  // namespace Tessarin::Variables
