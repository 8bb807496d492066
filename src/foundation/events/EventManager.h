#pragma once

#include <map>
#include <memory>
#include <queue>

#include "foundation/kit/LazySingleton.h"

namespace Hubra::EventManager {

using IntEventListenerList = Event<int>;

/// The game's own bus of named events, apart from that of the scripts. Raising calls the listeners at once;
/// notices wait until someone takes them. Both go with the manager's object.
class EventManager final : public Wendrel::LazySingleton<EventManager> {
public:
    struct Events {
        static constexpr auto OnSpinWheelFirstTimeAvailable = "OnSpinWheelFirstTimeAvailable";
        static constexpr auto FreeCustomerAvailable = "NewCustomerAvailable";
        static constexpr auto CintilloEnabled = "CintilloEnabled";
        static constexpr auto OnCintilloActivated = "OnCintilloActivated";
        static constexpr auto NewCintilloAvailable = "NewCintilloAvailable";
        static constexpr auto OnMultiplierRewardEnded = "OnMultiplierRewardEnded";
        static constexpr auto OnMultiplierRewardClaimed = "OnMultiplierRewardClaimed";
        static constexpr auto OnTutorialEnded = "OnTutorialEnded";
        static constexpr auto OnAllUiClosed = "OnAllUIClosed";
        static constexpr auto OnTodayChanged = "OnTodayChanged";
        static constexpr auto OnSessionStartEvent = "OnSessionStartEvent";
        static constexpr auto OnTutorialStarted = "OnTutorialStarted";
    };

    struct BaseEvent {
        explicit BaseEvent(std::string identifier) : identifier(std::move(identifier)) {}
        virtual ~BaseEvent() = default;

        std::string identifier;
        /// The arguments' texts, by their names.
        std::map<std::string, std::string> GenericParams;
    };

    template <class T>
    struct TypedEvent final : BaseEvent {
        TypedEvent(std::string identifier, T argument, const std::string& argumentName)
            : BaseEvent(std::move(identifier)), argument(std::move(argument)) {
            GenericParams[argumentName] = Value(this->argument).ToString();
        }

        T argument;
    };
    using BoolEvent = TypedEvent<bool>;
    using IntEvent = TypedEvent<int>;
    using FloatEvent = TypedEvent<float>;
    using StringEvent = TypedEvent<std::string>;
    using ObjectEvent = TypedEvent<Ref<Object>>;

    /// Such as `{this, &Popup::ShowNext}`; the method may leave out the event.
    using Listener = Callback<BaseEvent>;
    using EventListenerList = std::vector<Listener>;
    using Notice = std::shared_ptr<const BaseEvent>;

    static void Describe(Type<EventManager>& type);

    void RegisterForEvent(const std::string& identifier, Listener callback);
    /// Safe when there is no manager any more.
    static void UnRegisterForEvent(const std::string& identifier, const Listener& callback);

    /// An error in a listener ends the raise and passes to the caller.
    void RaiseEvent(const BaseEvent& raisedEvent);
    void RaiseEvent(const std::string& id) { RaiseEvent(BaseEvent(id)); }
    /// The kind of `argument` decides which typed event it is.
    void RaiseEvent(const std::string& id, const Value& argument, const std::string& argumentName);

    void AddNotification(Notice baseEvent);
    void AddNotification(const std::string& id);
    void AddNotification(const std::string& id, const Value& argument, const std::string& argumentName);
    /// Takes the oldest notice of that name.
    bool TryGetPendingNotification(const std::string& type, Notice& baseEvent);

private:
    std::map<std::string, EventListenerList> eventDictionary;
    std::map<std::string, std::queue<Notice>> notificationDictionary;
};

}  // namespace Hubra::EventManager

using Hubra::EventManager::EventManager;
using Hubra::EventManager::IntEventListenerList;
