/*
 * Follows fingers from touch to release and raises `onSwipe` when one went quickly and far enough
 * in the chosen direction. `EachFrame` keeps the start of a stroke by finger id, and `IsSwipe`
 * compares it with the end alone, so the path between the two does not count.
 */
#include "platform/interface/events/SwipeDetector.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/interface/controls/Selectable.h"
#include "platform/interface/events/EventSystem.h"

void SwipeDetector::Describe(Type<SwipeDetector>& type) {
    type.Field("direction", &SwipeDetector::direction).Field("minDistance", &SwipeDetector::minDistance);
    type.Field("maxSeconds", &SwipeDetector::maxSeconds).Field("onSwipe", &SwipeDetector::onSwipe);
}

void SwipeDetector::EachFrame() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            const Ref<SceneObject> under = EventSystem::Raycast(touch.position).object;
            if (!under || !under->GetInParents<Selectable>())
                strokes[touch.fingerId] = {touch.position, Time::UnscaledNow()};
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Taken out on a cancel too, so no old start stays behind. A touch that began on a
            // control has no entry, and the empty result raises nothing.
            const auto stroke = strokes.extract(touch.fingerId);
            if (stroke && touch.phase == TouchPhase::Ended && IsSwipe(stroke.mapped(), touch.position))
                onSwipe.Raise();
        }
    }
}

bool SwipeDetector::IsSwipe(const Stroke& stroke, Vec2 end) const {
    // Both axes are divided by the width: on a screen 1000 wide, 150 to the right gives 0.15,
    // which passes the default 0.12.
    const Vec2 travel = (end - stroke.start) / Screen::Size().x;
    const bool sideways = direction == SwipeDirection::Left || direction == SwipeDirection::Right;
    const bool forwards = direction == SwipeDirection::Right || direction == SwipeDirection::Up;
    const float along = (sideways ? travel.x : travel.y) * (forwards ? 1.0f : -1.0f);
    // The last test keeps the stroke within 45 degrees of the direction; one the opposite way has
    // a negative `along` and fails it.
    return Time::UnscaledNow() - stroke.startTime <= maxSeconds && along >= minDistance &&
           along > std::abs(sideways ? travel.y : travel.x);
}
