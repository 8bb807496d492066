#pragma once

#include "platform/interface/events/PointerEvents.h"

/// The two ways in which an object can take each kind of event: a handler among its components, or a signal
/// of its `PointerEvents`.
namespace Delivery {

template <class Handler, class Hook>
struct Kind {
    bool IsTakenBy(const SceneObject& object) const {
        return std::ranges::any_of(object.Components(), [&](Ref<Component> component) {
            if (!component->IsRunning()) return false;
            const auto events = component.As<PointerEvents>();
            if (!events) return bool(component.As<Handler>());
            const PointerSignal& event = (*events).*signal;
            return (event.calls && !event.calls->empty()) || event.ListenerCount() > 0;
        });
    }

    /// None is ignored.
    void Send(Ref<SceneObject> object, const SharedPointerEvent& pointer) const {
        if (!object) return;
        object->Notify([&](Component& component) {
            if (auto* events = dynamic_cast<PointerEvents*>(&component)) (events->*signal).Raise(pointer);
            auto* handler = dynamic_cast<Handler*>(&component);
            if (!handler) return;
            if constexpr (std::is_invocable_v<Hook Handler::*, Handler*>) {
                (handler->*hook)();
            } else {
                (handler->*hook)(*pointer);
            }
        });
    }

    Hook Handler::* hook;
    PointerSignal PointerEvents::* signal;
};

template <class Handler, class Hook>
Kind(Hook Handler::*, PointerSignal PointerEvents::*) -> Kind<Handler, Hook>;

inline constexpr Kind Enter{&PointerEnterHandler::WhenPointerEnters, &PointerEvents::onEnter};
inline constexpr Kind Exit{&PointerExitHandler::WhenPointerExits, &PointerEvents::onExit};
inline constexpr Kind Down{&PointerDownHandler::WhenPointerDown, &PointerEvents::onDown};
inline constexpr Kind Up{&PointerUpHandler::WhenPointerUp, &PointerEvents::onUp};
inline constexpr Kind Click{&PointerClickHandler::WhenClicked, &PointerEvents::onClick};
inline constexpr Kind BeginDrag{&BeginDragHandler::WhenDragBegins, &PointerEvents::onBeginDrag};
inline constexpr Kind Drag{&DragHandler::WhenDragged, &PointerEvents::onDrag};
inline constexpr Kind EndDrag{&EndDragHandler::WhenDragEnds, &PointerEvents::onEndDrag};
inline constexpr Kind Drop{&DropHandler::WhenDropped, &PointerEvents::onDrop};
inline constexpr Kind Scroll{&ScrollHandler::WhenScrolled, &PointerEvents::onScroll};
inline constexpr Kind Submit{&SubmitHandler::WhenSubmitted, &PointerEvents::onSubmit};

/// The nearest object, at or above this one, that takes any of these kinds.
template <class... Kinds>
Ref<SceneObject> Taker(Ref<SceneObject> object, const Kinds&... kinds) {
    while (object && !(kinds.IsTakenBy(*object) || ...)) object = object->Parent();
    return object;
}

/// The object that a press on this one goes to.
inline Ref<SceneObject> PressTaker(Ref<SceneObject> object) {
    return Taker(object, Down, Up, Click);
}

}  // namespace Delivery
