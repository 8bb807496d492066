/*
 * Turns polled input into pointer events and sends them to the objects that take them. Each finger
 * and each mouse button has its own Pointer, which goes through MoveTo, Hover, Press, Drag and
 * Release in that order, though only the left button hovers. Press decides who gets the later
 * events, Drag may take the click away, and Release clears what is left. Process handles fingers
 * first, because that pass decides which finger the mouse pass stands for.
 */
#include "platform/interface/events/InputModule.h"

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/interface/events/Delivery.h"
#include "platform/interface/events/EventSystem.h"

namespace {

/// As a fraction of the screen's width: a finger always wobbles a little during a tap.
constexpr float DragThreshold = 0.02f;
constexpr float NotchesPerAxisUnit = 10;

// The exchange stores the new position and yields the old one, so moving from 100 to 130 gives a
// delta of 30.
void MoveTo(PointerEvent& event, Vec2 position, const PointerHit& hit) {
    event.delta = position - std::exchange(event.position, position);
    event.hit = hit;
    event.used = false;
}

}  // namespace

const PointerEvent* InputModule::LastEvent(int pointerId) const {
    // The finger that stands for the mouse has no pointer of its own under its id, so it is looked
    // up as the mouse.
    const auto found = pointers.find(pointerId == mouseFinger ? PointerEvent::MouseId : pointerId);
    return found == pointers.end() ? nullptr : found->second.event.get();
}

void InputModule::Process() {
    ProcessFingers();
    ProcessMouse();
    const Ref<EventSystem> system = EventSystem::Current();
    // The selection is read after the pointers are processed, so a press in this frame already
    // counts. Send ignores an empty selection.
    if (system && Input::WentDown(KeyCode::Return))
        Delivery::Submit.Send(system->selected, pointers[PointerEvent::MouseId].event);
}

void InputModule::ProcessMouse() {
    const Vec2 position = Input::MousePosition();
    const PointerHit hit = EventSystem::Raycast(position);
    // The mouse may be standing for a finger, so a cancelled touch must also cancel its release.
    const bool cancelled = std::ranges::count(Input::Touches(), TouchPhase::Canceled, &Touch::phase) > 0;
    for (const int button : {0, 1, 2}) {
        Pointer& pointer = pointers[PointerEvent::MouseId - button];
        pointer.event->pointerId = PointerEvent::MouseId - button;
        pointer.event->button = static_cast<PointerButton>(button);
        MoveTo(*pointer.event, position, hit);
        // One button hovers for all three, or each object would be entered and left three times.
        if (button == 0) Hover(pointer, hit.object);
        // Press comes before Release, so a click that begins and ends within one frame still
        // arrives.
        if (Input::WentDown(MouseButton(button))) Press(pointer);
        Drag(pointer);
        if (Input::WentUp(MouseButton(button))) Release(pointer, cancelled);
    }

    const SharedPointerEvent& mouse = pointers[PointerEvent::MouseId].event;
    mouse->scroll = Input::GetAxis("Mouse ScrollWheel") * NotchesPerAxisUnit;
    if (mouse->scroll != 0) Delivery::Scroll.Send(Delivery::Taker(hit.object, Delivery::Scroll), mouse);
}

void InputModule::ProcessFingers() {
    // If the left button and a finger go down in the same frame, they are taken as one press. The
    // first such finger is left to the mouse pass, or its press would be delivered twice.
    bool mouseLanded = Input::WentDown(KeyCode::Mouse0);
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // Finger ids can be used again, so a new touch must not inherit the old link to the
            // mouse.
            if (mouseFinger == touch.fingerId) mouseFinger.reset();
            if (std::exchange(mouseLanded, false)) mouseFinger = touch.fingerId;
        }
        if (mouseFinger == touch.fingerId) continue;

        Pointer& pointer = pointers[touch.fingerId];
        pointer.event->pointerId = touch.fingerId;
        MoveTo(*pointer.event, touch.position, EventSystem::Raycast(touch.position));
        Hover(pointer, pointer.event->hit.object);
        if (touch.phase == TouchPhase::Began) Press(pointer);
        Drag(pointer);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(pointer, touch.phase == TouchPhase::Canceled);
            // Hovering over nothing sends Exit to all it was over, after Up and Click. The erase
            // must come last, as pointer refers to the erased entry.
            Hover(pointer, nullptr);
            pointers.erase(touch.fingerId);
        }
    }
}

void InputModule::Hover(Pointer& pointer, Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> now;
    // Ancestors count as hovered too, so moving between two children of a panel sends the panel
    // neither Exit nor Enter.
    for (; object; object = object->Parent()) now.push_back(object);
    const std::vector<Ref<SceneObject>> before = std::exchange(pointer.hovered, now);
    for (const Ref<SceneObject> left : before) {
        if (std::ranges::count(now, left) == 0) Delivery::Exit.Send(left, pointer.event);
    }
    for (const Ref<SceneObject> entered : now) {
        if (std::ranges::count(before, entered) == 0) Delivery::Enter.Send(entered, pointer.event);
    }
}

void InputModule::Press(Pointer& pointer) {
    PointerEvent& event = *pointer.event;
    const Ref<SceneObject> object = event.hit.object;
    event.delta = {};
    event.pressPosition = event.position;
    event.pressHit = event.hit;
    // Drag, press and click takers are sought separately: on a button in a scroll view, the button
    // gets the press and click while the view gets the drag.
    event.dragged = Delivery::Taker(object, Delivery::BeginDrag, Delivery::Drag, Delivery::EndDrag);
    pointer.pressed = Delivery::PressTaker(object);
    pointer.clickable = Delivery::Taker(object, Delivery::Click);

    const Ref<EventSystem> system = EventSystem::Current();
    // Done before Down is sent, so that the pressed object can select itself in its handler.
    // Pressing empty space clears the selection.
    if (system && system->selected != pointer.pressed) system->selected = nullptr;
    Delivery::Down.Send(pointer.pressed, pointer.event);
}

void InputModule::Drag(Pointer& pointer) {
    PointerEvent& event = *pointer.event;
    if (!event.dragged || event.delta == Vec2(0)) return;
    if (!event.dragging) {
        // A stick or a slider has no tap to tell a drag from, so it follows at once.
        const bool followsAtOnce = event.dragged == pointer.pressed && !pointer.clickable;
        const float travelled = glm::distance(event.position, event.pressPosition);
        // On a screen 1000 wide, the pointer must be 20 from where it was pressed before a drag
        // begins.
        if (!followsAtOnce && travelled < DragThreshold * Screen::Size().x) return;
        event.dragging = true;
        // From here on the press can no longer become a click. If another object takes the drag,
        // the pressed one gets its Up now, so a button does not stay held while its list scrolls.
        pointer.clickable = nullptr;
        if (pointer.pressed != event.dragged)
            Delivery::Up.Send(std::exchange(pointer.pressed, nullptr), pointer.event);
        Delivery::BeginDrag.Send(event.dragged, pointer.event);
    }
    Delivery::Drag.Send(event.dragged, pointer.event);
}

void InputModule::Release(Pointer& pointer, bool cancelled) {
    PointerEvent& event = *pointer.event;
    // With no object hit, neither Click nor Drop finds a taker, but Up and EndDrag are still sent
    // so that handlers can finish.
    if (cancelled) event.hit = {};
    Delivery::Up.Send(std::exchange(pointer.pressed, nullptr), pointer.event);
    const Ref<SceneObject> clickable = std::exchange(pointer.clickable, nullptr);
    // Clicks only if the release is over the same taker as the press; sliding from one button to
    // another clicks neither.
    if (clickable == Delivery::Taker(event.hit.object, Delivery::Click))
        Delivery::Click.Send(clickable, pointer.event);
    if (event.dragging) {
        Delivery::Drop.Send(Delivery::Taker(event.hit.object, Delivery::Drop), pointer.event);
        Delivery::EndDrag.Send(event.dragged, pointer.event);
    }
    // Cleared after Drop and EndDrag, whose handlers can still read what was dragged.
    event.dragging = false;
    event.dragged = nullptr;
}
