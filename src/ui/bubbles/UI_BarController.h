#pragma once

#include "platform/interface/CanvasGroup.h"
#include "platform/interface/graphics/Text.h"
#include "platform/render/Camera.h"
#include "ui/bubbles/UI_CircleController.h"

/// A request for a progress bubble. All three functions must be given.
struct CircularBarData {
    /// From 0; at 1 the bubble goes.
    std::function<float()> Progress;
    /// Seconds between two askings.
    float UpdateRate = 0;
    Ref<SceneObject> TargetPosition;
    std::function<std::string()> UpdateText;
    std::function<bool()> IsVisible;
    bool showTextBubble = false;
};

/// One bubble. It follows its target, and turns off when the progress is complete or the target is gone.
class UI_BarController final : public Component {
public:
    Ref<UI_CircleController> circleController;
    Ref<CanvasGroup> canvasGroup;
    /// From the target, in the world.
    Vec2 offset{0, 2};
    bool bUpdateColor = false;
    Ref<Text> showText;
    Callback<> onCompleted;

    static void Describe(Type<UI_BarController>& type);

    void SetData(CircularBarData data);
    /// True makes it bounce; false turns it off without `onCompleted`.
    void SetBarVisiblityState(bool state);
    void SetPositionInCanvas(Vec3 position, Vec2 newOffset);

    void UpdateSliderValue(float value) { circleController->UpdateSliderValue(value); }
    void ResetSlider(bool tween) { circleController->ResetSlider(tween); }
    void UpdateCircleColor(float value) { circleController->UpdateCircleColorGradient(value); }

    void WhenCreated() override;
    void EachFrame() override;
    void AfterFrame() override;

private:
    void TurnOff();

    /// The main camera, looked up again once it is gone.
    Ref<Camera> TargetCamera();

    /// The rectangle of the root canvas that it is drawn in.
    Ref<RectTransform> mCanvas;
    CircularBarData _data;
    float _deltaTime = 0;
    Ref<RectTransform> _rectTransform;
    Vec3 _mBarInitialScale{1};
    Ref<Camera> _targetCamera;
};
