/*
 * Passes events between parts of the program by identifier, in two separate ways. A raised event
 * goes at once to the listeners registered for it and is then gone. A notification calls nobody:
 * it waits in a queue for its identifier until someone asks for it. Both ways build their typed
 * events from loose values through MakeEvent.
 */
#include "foundation/events/EventManager.h"

#include "platform/content/Type.h"

namespace Hubra::EventManager {

namespace {

// The order of the tests matters: whole numbers must be caught before IsNumber, or they would
// become floats. So 3 gives an event of int and 2.5 one of float. Whatever is left is taken as an
// object.
EventManager::Notice MakeEvent(const std::string& id, const Value& argument, const std::string& name) {
    const auto make = [&]<class T>(T typed) -> EventManager::Notice {
        return std::make_shared<EventManager::TypedEvent<T>>(id, std::move(typed), name);
    };
    const Value::Held& held = argument.Contents();
    if (std::holds_alternative<bool>(held)) return make(argument.As<bool>());
    if (std::holds_alternative<int64_t>(held)) return make(argument.As<int>());
    if (argument.IsNumber()) return make(argument.As<float>());
    if (std::holds_alternative<std::string>(held)) return make(argument.As<std::string>());
    return make(argument.As<Ref<Object>>());
}

}  // namespace

void EventManager::Describe(Type<EventManager>& type) {
    using Text = const std::string&;
    type.Operation("RaiseEvent", [](EventManager& self, Text id) { self.RaiseEvent(id); });
    type.Operation("RaiseEvent", [](EventManager& self, Text id, const Value& argument, Text name) {
        self.RaiseEvent(id, argument, name);
    });
    type.Operation("AddNotification", [](EventManager& self, Text id) { self.AddNotification(id); });
}

// Clears out empty listeners on the way. A callback registered twice is called twice, and a single
// UnRegisterForEvent removes both.
void EventManager::RegisterForEvent(const std::string& identifier, Listener callback) {
    EventListenerList& listeners = eventDictionary[identifier];
    std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    listeners.push_back(std::move(callback));
}

void EventManager::UnRegisterForEvent(const std::string& identifier, const Listener& callback) {
    // The manager may already be gone when a listener signs off, and then there is nothing to
    // undo.
    const Ref<EventManager> manager = Instance();
    if (!manager) return;
    const auto found = manager->eventDictionary.find(identifier);
    if (found != manager->eventDictionary.end()) std::erase(found->second, callback);
}

void EventManager::RaiseEvent(const BaseEvent& raisedEvent) {
    const auto found = eventDictionary.find(raisedEvent.identifier);
    if (found == eventDictionary.end()) return;
    // A copy, as a listener may register or unregister while it is called. Such changes count from
    // the next raise.
    const EventListenerList hearing = found->second;
    for (const Listener& listener : hearing) listener(raisedEvent);
}

void EventManager::RaiseEvent(const std::string& id, const Value& argument, const std::string& argumentName) {
    RaiseEvent(*MakeEvent(id, argument, argumentName));
}

void EventManager::AddNotification(Notice baseEvent) {
    if (!baseEvent) throw Error("a notice needs an event");
    // The identifier is read before the pointer is moved from in the next line.
    auto& queue = notificationDictionary[baseEvent->identifier];
    queue.push(std::move(baseEvent));
}

void EventManager::AddNotification(const std::string& id) {
    AddNotification(std::make_shared<BaseEvent>(id));
}

void EventManager::AddNotification(const std::string& id, const Value& argument,
                                   const std::string& argumentName) {
    AddNotification(MakeEvent(id, argument, argumentName));
}

// Hands out the oldest notification and removes it, so each is received once. On failure baseEvent
// is null.
bool EventManager::TryGetPendingNotification(const std::string& type, Notice& baseEvent) {
    baseEvent = nullptr;
    const auto found = notificationDictionary.find(type);
    if (found == notificationDictionary.end() || found->second.empty()) return false;
    baseEvent = std::move(found->second.front());
    found->second.pop();
    return true;
}

}  // namespace Hubra::EventManager
