/*
 * Keeps one dispatcher per event name, reaching it through a single lookup that normalises the
 * name.
 */
#include "scripting/services/EventDispatchManager.h"

#include "platform/text/Culture.h"
#include "platform/text/Strings.h"

namespace Tessarin::Core {

void EventDispatchManager::Describe(Type<EventDispatchManager>& type) {
    type.Static("Dispatch", [](const std::string& name) { Instance()->Dispatch(name, nullptr); });
}

std::vector<std::string> EventDispatchManager::GetSubscribedKeys() const {
    std::vector<std::string> names;
    names.reserve(events.size());
    for (const auto& entry : events) names.push_back(entry.first);
    return names;
}

EventDispatchManager::Dispatcher& EventDispatchManager::Named(const std::string& name) {
    // " Game Over " becomes "game-over". A name not yet in the map is added here, even by a mere
    // `Dispatch`.
    return events[Culture::Invariant().ToLower(Replace(Trim(name), " ", "-"))];
}

}  // namespace Tessarin::Core
