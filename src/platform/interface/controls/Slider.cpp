/*
 * Keeps a number within a range and converts between it, a fraction from 0 to 1, and anchors along
 * one axis. Pointer input becomes a fraction of the track and goes through SetNormalizedValue to
 * SetValue, which notifies; Arrange goes the other way, from value to anchors. Being switched off
 * stops only the pointer, so code can still move a progress bar.
 */
#include "platform/interface/controls/Slider.h"

#include "platform/content/Type.h"

void Slider::Describe(Type<Slider>& type) {
    type.Field("fillRect", &Slider::fillRect).Field("handleRect", &Slider::handleRect);
    type.Field("direction", &Slider::direction).Field("wholeNumbers", &Slider::wholeNumbers);
    type.Field("minValue", &Slider::minValue).Field("maxValue", &Slider::maxValue);
    type.Field("value", &Slider::value, &Slider::SetValue).Field("onValueChanged", &Slider::onValueChanged);
    type.Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
}

// NaN would slip through a clamp, so it becomes the minimum. Rounding comes first, so the limits
// have the last word: with a maximum of 2.5, 2.6 becomes 3 and then 2.5.
float Slider::Allowed(float wanted) const {
    if (std::isnan(wanted)) return minValue;
    return Clamp(wholeNumbers ? static_cast<float>(RoundToInt(wanted)) : wanted, minValue, maxValue);
}

void Slider::SetValue(float newValue) {
    // Read through the present range, so a stored 5 under a maximum lowered to 3 counts as 3, and
    // setting 4 raises nothing.
    const float before = GetValue();
    SetValueWithoutNotify(newValue);
    if (value != before) onValueChanged.Raise(GetValue());
}

void Slider::Arrange(int axis) {
    if (axis != MainAxis()) return;
    // A value of 3 in 0 to 10 gives 0.3, with the fill from 0 to 0.3; reversed, it gives 0.7, with
    // the fill from 0.7 to 1.
    const float at = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (handleRect) handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = at;
    if (!fillRect) return;
    fillRect->anchorMin[axis] = IsReversed() ? at : 0;
    fillRect->anchorMax[axis] = IsReversed() ? 1 : at;
}

void Slider::WhenPointerDown(PointerEvent& pointer) {
    Selectable::WhenPointerDown(pointer);
    WhenDragged(pointer);
}

void Slider::WhenDragged(PointerEvent& pointer) {
    if (pointer.button != PointerButton::Left || !IsInteractable()) return;
    const Ref<RectTransform> part = handleRect ? handleRect : fillRect;
    const RectTransform& track = part ? *part->ParentRect() : GetRect();
    // Uses the camera of the press, so a drag goes on working after the pointer has left the
    // slider.
    const auto point = track.ScreenToLocal(pointer.position, pointer.pressHit.camera);
    if (!point) return;
    const int axis = MainAxis();
    const float at = InverseLerp(track.LocalRect().min[axis], track.LocalRect().max[axis], (*point)[axis]);
    SetNormalizedValue(IsReversed() ? 1 - at : at);
}
