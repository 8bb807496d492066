/*
 * Makes a component's pointer signals and four of a pointer's fields known to the content system
 * by name, and fills a signal with the calls that its content node lists.
 */
#include "platform/interface/events/PointerEvents.h"

#include "platform/content/Type.h"

// In any form other than content the signal is left as it was, without an error.
template <>
void Coding<PointerSignal>::Read(PointerSignal& event, const Node& node, Reader& reader) {
    // With an empty sample, an operation that takes an object or a text would seem to take a pointer too.
    if (reader.form == Form::Content)
        event.calls = reader.ReadCalls(node, Value(std::make_shared<PointerEvent>()));
}

// The hits, the drag state and `used` are not registered here, so this description does not offer
// them by name.
void PointerEvent::Describe(Type<PointerEvent>& type) {
    type.Field("pointerId", &PointerEvent::pointerId).Field("button", &PointerEvent::button);
    type.Field("position", &PointerEvent::position).Field("delta", &PointerEvent::delta);
}

void PointerEvents::Describe(Type<PointerEvents>& type) {
    type.Field("onEnter", &PointerEvents::onEnter).Field("onExit", &PointerEvents::onExit);
    type.Field("onDown", &PointerEvents::onDown).Field("onUp", &PointerEvents::onUp);
    type.Field("onClick", &PointerEvents::onClick).Field("onBeginDrag", &PointerEvents::onBeginDrag);
    type.Field("onDrag", &PointerEvents::onDrag).Field("onEndDrag", &PointerEvents::onEndDrag);
    type.Field("onDrop", &PointerEvents::onDrop).Field("onScroll", &PointerEvents::onScroll);
    type.Field("onSubmit", &PointerEvents::onSubmit);
}
