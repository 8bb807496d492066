#pragma once

#include <map>

#include "platform/interface/events/PointerEvents.h"

/// Turns the mouse, the fingers and the Return key into events, for the `EventSystem` beside it.
class InputModule : public Component {
public:
    /// That pointer as of this frame, or null if it is not known.
    const PointerEvent* LastEvent(int pointerId) const;

    void Process();

private:
    struct Pointer {
        SharedPointerEvent event = std::make_shared<PointerEvent>();
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
    };

    void ProcessMouse();
    void ProcessFingers();
    void Hover(Pointer& pointer, Ref<SceneObject> object);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);

    std::map<int, Pointer> pointers;
    /// The finger that last stood for the mouse.
    std::optional<int> mouseFinger;
};
