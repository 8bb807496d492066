/*
 * Turns touches and the mouse wheel into a new place for the object and a new size for the camera.
 * Each frame sorts out the touches first, then lets the player's input act, and last moves a glide
 * that `ZoomTo` began. A pinch or a turn of the wheel ends the glide.
 */
#include "platform/cameras/PanAndZoom.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/interface/Canvas.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/render/Camera.h"

namespace {

bool IsOnInterface(Vec2 screenPoint) {
    // An object that is hit counts as interface only with a `Canvas` on it or above it.
    const Ref<SceneObject> under = EventSystem::Raycast(screenPoint).object;
    return under && under->GetInParents<Canvas>();
}

}  // namespace

void PanAndZoom::Describe(Type<PanAndZoom>& type) {
    type.Field("camera", &PanAndZoom::camera)
        .Field("minSize", &PanAndZoom::minSize)
        .Field("maxSize", &PanAndZoom::maxSize)
        .Field("panMin", &PanAndZoom::panMin)
        .Field("panMax", &PanAndZoom::panMax)
        .Field("interactive", &PanAndZoom::interactive);
    type.Operation("ZoomTo", &PanAndZoom::ZoomTo);
}

void PanAndZoom::ZoomTo(float percent, float seconds) {
    // Starts from the size as it stands, so a call during another glide takes over without a jump.
    // With sizes 5 and 20, a `percent` of 0.5 leads to 12.5.
    glide = Glide{camera->orthographicSize, Lerp(minSize, maxSize, percent), seconds};
}

void PanAndZoom::WhenCreated() {
    if (!camera) camera = Owner()->GetInChildren<Camera>();
}

void PanAndZoom::EachFrame() {
    if (!camera) return;
    // Done even when not `interactive`, so that `fingers` stays up to date for when it is set
    // again.
    const std::vector<Touch> touches = OwnTouches();
    if (interactive) {
        FollowWheel();
        FollowFingers(touches);
    }
    if (!glide) return;
    glide->elapsed += Time::Delta();
    // A glide of 0 seconds ends at once and is never divided by.
    const float share = glide->elapsed >= glide->seconds ? 1 : glide->elapsed / glide->seconds;
    camera->orthographicSize = SmoothStep(glide->from, glide->to, share);
    if (share >= 1) glide.reset();
}

std::vector<Touch> PanAndZoom::OwnTouches() {
    std::vector<Touch> own;
    std::set<int> held;
    for (const Touch& touch : Input::Touches()) {
        const bool landed = touch.phase == TouchPhase::Began;
        // A finger is judged where it lands, and afterwards by its id alone. Ids that are no
        // longer reported drop out of `fingers`, so one that is used again is judged anew.
        if (landed ? IsOnInterface(touch.position) : !fingers.contains(touch.fingerId)) continue;
        own.push_back(touch);
        held.insert(touch.fingerId);
    }
    fingers = std::move(held);
    return own;
}

void PanAndZoom::FollowWheel() {
    // The axis counts a tenth for each notch, which makes this a tenth closer or so.
    constexpr float ZoomPerAxisUnit = 2.6f;
    const float turned = Input::GetAxis("Mouse ScrollWheel");
    // With a power, equal turns to and fro cancel out: 0.1 gives about 1.1, and -0.1 its inverse.
    if (turned != 0 && !IsOnInterface(Input::MousePosition())) Magnify(std::pow(ZoomPerAxisUnit, turned));
}

void PanAndZoom::FollowFingers(const std::vector<Touch>& touches) {
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Moved) Drag(touches[0].deltaPosition);
    if (touches.size() < 2) return;
    const Vec2 span = touches[1].position - touches[0].position;
    // Taking back both fingers' moves gives the span of the frame before. From 160 to 200 pixels
    // the factor is 1.25, which brings a size of 10 down to 8.
    const float before = glm::length(span - touches[1].deltaPosition + touches[0].deltaPosition);
    const float now = glm::length(span);
    if (before > 0 && now > 0 && now != before) Magnify(now / before);
}

void PanAndZoom::Drag(Vec2 pixels) {
    const SceneObject& eye = *camera->Owner();
    // World units for each pixel: a half view of 10 on a screen 1000 pixels high makes 0.02.
    Vec3 shift = eye.Rotation() * Vec3(pixels, 0) * (2 * camera->HalfViewAt(1).y / Screen::Size().y);
    // Sliding along the line of sight changes nothing in the picture, and keeps the camera's height.
    if (std::abs(eye.Forward().y) > 0.01f) shift -= eye.Forward() * (shift.y / eye.Forward().y);
    // The object moves against the drag, so that the ground goes along with the finger.
    const Vec3 from = Owner()->Position();
    Owner()->SetPosition(
        {Clamp(from.x - shift.x, panMin.x, panMax.x), from.y, Clamp(from.z - shift.z, panMin.y, panMax.y)});
}

void PanAndZoom::Magnify(float factor) {
    glide.reset();
    camera->orthographicSize = Clamp(camera->orthographicSize / factor, minSize, maxSize);
}
