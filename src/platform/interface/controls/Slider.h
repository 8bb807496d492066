#pragma once

#include "platform/core/Event.h"
#include "platform/interface/controls/Selectable.h"

/// A value in a range, shown by a fill and a handle. One that is not interactable is a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
    static void Describe(Type<Slider>& type);

    /// Each is anchored along its own parent. Either may be none.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float GetValue() const { return Allowed(value); }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue) { value = Allowed(newValue); }
    /// 0 to 1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, GetValue()); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void Arrange(int axis) override;
    void WhenPointerDown(PointerEvent& pointer) override;
    void WhenDragged(PointerEvent& pointer) override;

private:
    float Allowed(float wanted) const;
    int MainAxis() const { return direction >= Direction::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value = 0;
};
