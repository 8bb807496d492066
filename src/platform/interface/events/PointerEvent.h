#pragma once

#include "platform/core/SceneObject.h"

class Camera;

DESCRIBED_ENUM(PointerButton, Left, Right, Middle);

/// What lies under a screen point.
struct PointerHit {
    /// None if nothing does.
    Ref<SceneObject> object;
    Vec3 worldPosition;
    Vec3 worldNormal;
    /// From the camera; 0 on an overlay.
    float distance = 0;
    /// None on an overlay.
    Ref<Camera> camera;
};

/// The state of one pointer: a mouse button (ids -1 to -3) or a further finger. The first finger is pointer
/// -1.
struct PointerEvent {
    static constexpr int MouseId = -1;
    static void Describe(Type<PointerEvent>& type);

    int pointerId = MouseId;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// Notches of the wheel.
    float scroll = 0;
    /// What is under it now, and what was when it went down.
    PointerHit hit;
    PointerHit pressHit;
    /// The object that takes its drag events.
    Ref<SceneObject> dragged;
    bool dragging = false;
    /// For handlers to tell each other that the event is dealt with. Cleared each frame.
    bool used = false;
};

// A component hears of the pointer by implementing these. An event goes to the running components of the
// nearest object, at or above the one hit, that handles it; enter and exit go to all of them.

// The arguments are names, which cannot be put in brackets.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define POINTER_HANDLER(Name, Hook)                   \
    class Name {                                      \
    public:                                           \
        virtual void Hook(PointerEvent& pointer) = 0; \
                                                      \
    protected:                                        \
        ~Name() = default;                            \
    }
// NOLINTEND(bugprone-macro-parentheses)

POINTER_HANDLER(PointerEnterHandler, WhenPointerEnters);
POINTER_HANDLER(PointerExitHandler, WhenPointerExits);
POINTER_HANDLER(PointerDownHandler, WhenPointerDown);
/// Goes to the object that was pressed, wherever the pointer is by then.
POINTER_HANDLER(PointerUpHandler, WhenPointerUp);
/// Down and up on the same object, with no other object dragged in between.
POINTER_HANDLER(PointerClickHandler, WhenClicked);
POINTER_HANDLER(BeginDragHandler, WhenDragBegins);
POINTER_HANDLER(DragHandler, WhenDragged);
POINTER_HANDLER(EndDragHandler, WhenDragEnds);
/// Goes to what is under the pointer when a drag ends.
POINTER_HANDLER(DropHandler, WhenDropped);
POINTER_HANDLER(ScrollHandler, WhenScrolled);

#undef POINTER_HANDLER

/// Goes to the selected object when Return is pressed.
class SubmitHandler {
public:
    virtual void WhenSubmitted() = 0;

protected:
    ~SubmitHandler() = default;
};
