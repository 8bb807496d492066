/*
 * Runs one progress bubble from SetData until TurnOff. EachFrame asks the request's callbacks for
 * text, progress and visibility at the requested rate, while AfterFrame moves the bubble
 * independently of that rate. Either ending hides the bubble first and then calls onCompleted, by
 * which its lender gets it back.
 */
#include "ui/bubbles/UI_BarController.h"

#include "foundation/utils/InterfaceExtensions.h"
#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/interface/Canvas.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

void UI_BarController::Describe(Type<UI_BarController>& type) {
    using B = UI_BarController;
    type.Field("circleController", &B::circleController)
        .Field("canvasGroup", &B::canvasGroup)
        .Field("offset", &B::offset);
    type.Field("bUpdateColor", &B::bUpdateColor).Field("showText", &B::showText);
    type.Operation("SetBarVisiblityState", &B::SetBarVisiblityState)
        .Operation("UpdateSliderValue", &B::UpdateSliderValue);
    type.Operation("ResetSlider", &B::ResetSlider).Operation("UpdateCircleColor", &B::UpdateCircleColor);
}

void UI_BarController::WhenCreated() {
    // Must come before the colour call below, which goes through circleController.
    if (!circleController) circleController = Owner()->Get<UI_CircleController>();
    if (bUpdateColor) UpdateCircleColor(0);
    _rectTransform = Owner()->Get<RectTransform>();
    _mBarInitialScale = Owner()->LocalScale();
    const Ref<Canvas> canvas = Owner()->GetInParents<Canvas>();
    if (!canvas) throw Error("a progress bubble is drawn only inside a canvas");
    mCanvas = canvas->Root()->Owner()->Get<RectTransform>();
}

Ref<Camera> UI_BarController::TargetCamera() {
    if (!_targetCamera) _targetCamera = Camera::Main();
    return _targetCamera;
}

void UI_BarController::SetData(CircularBarData data) {
    _data = std::move(data);
    showText->Owner()->Parent()->SetActive(_data.showTextBubble);
    showText->text = _data.UpdateText();
    UpdateSliderValue(0);
    // Places the bubble at once, so that it does not wait for the next frame at its former spot.
    AfterFrame();
    canvasGroup->alpha = _data.IsVisible() ? 1 : 0;
}

void UI_BarController::SetBarVisiblityState(bool state) {
    if (state) {
        Tweens::PunchScale(Owner(), _mBarInitialScale * 0.5f, 0.125f);
        return;
    }
    // A bounce may still be running, so it is stopped and the scale put back before the bubble is
    // used again.
    Tweens::Kill(Owner());
    Owner()->SetLocalScale(_mBarInitialScale);
    Owner()->SetActive(false);
}

// The offset is kept, and AfterFrame uses it from then on. With the default {0, 2}, a target at
// (3, 1, 0) puts the bubble at (3, 3, 0). Without a camera the bubble stays where it is.
void UI_BarController::SetPositionInCanvas(Vec3 position, Vec2 newOffset) {
    offset = newOffset;
    if (const Ref<Camera> camera = TargetCamera())
        Utils::Extensions::SetPositionInCanvas(_rectTransform, position + Vec3(offset, 0), camera, mCanvas);
}

void UI_BarController::EachFrame() {
    if (!_data.TargetPosition) return TurnOff();
    _deltaTime += Time::Delta();
    // With an UpdateRate of 0.5 and frames of 0.2 s, the sums are 0.2, 0.4 and 0.6, so the third
    // frame asks. The extra 0.1 is dropped. A rate of 0 asks on every frame.
    if (_deltaTime < _data.UpdateRate) return;
    showText->text = _data.UpdateText();
    _deltaTime = 0;
    const float progress = _data.Progress();
    UpdateSliderValue(progress);
    canvasGroup->alpha = _data.IsVisible() ? 1 : 0;
    if (progress >= 1) TurnOff();
}

void UI_BarController::AfterFrame() {
    if (_data.TargetPosition) SetPositionInCanvas(_data.TargetPosition->Position(), offset);
}

// Hides before it reports, so a handler that lends the bubble out again is not undone.
void UI_BarController::TurnOff() {
    SetBarVisiblityState(false);
    onCompleted();
}
