#pragma once

#include <memory>

#include "platform/content/Coding.h"
#include "platform/interface/events/PointerEvent.h"

/// The form in which listeners and bound operations take a pointer.
using SharedPointerEvent = std::shared_ptr<PointerEvent>;
using PointerSignal = Event<SharedPointerEvent>;

template <>
void Coding<PointerSignal>::Read(PointerSignal& event, const Node& node, Reader& reader);

/// Raises its object's pointer events for content and for other components. It takes only the kinds that
/// someone listens to; the rest go on to the objects above.
class PointerEvents final : public Component {
public:
    static void Describe(Type<PointerEvents>& type);

    PointerSignal onEnter;
    PointerSignal onExit;
    PointerSignal onDown;
    PointerSignal onUp;
    PointerSignal onClick;
    PointerSignal onBeginDrag;
    PointerSignal onDrag;
    PointerSignal onEndDrag;
    PointerSignal onDrop;
    PointerSignal onScroll;
    PointerSignal onSubmit;
};
