#pragma once

#include "scripting/core/Singleton.h"

namespace Tessarin::Core {

/// The framework's bus of named events. "Game Over" and "game-over" are one name. Listeners run inside
/// `Dispatch`, in the order in which they subscribed.
class EventDispatchManager final : public Singleton<EventDispatchManager> {
public:
    using Dispatcher = Event<Ref<SceneObject>>;

    static void Describe(Type<EventDispatchManager>& type);

    void Dispatch(const std::string& name, Ref<SceneObject> invoker) { Named(name).Raise(invoker); }
    void Subscribe(const std::string& name, const Dispatcher::Listener& listener) {
        Named(name).Add(listener);
    }
    void Unsubscribe(const std::string& name, const Dispatcher::Listener& listener) {
        Named(name).Remove(listener);
    }

    /// Every name that was ever used, normalised.
    std::vector<std::string> GetSubscribedKeys() const;

private:
    Dispatcher& Named(const std::string& name);

    std::map<std::string, Dispatcher> events;
};

}  // namespace Tessarin::Core
