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
    if (!circleController) circleController = Owner()->Get<UI_CircleController>();
    if (bUpdateColor) UpdateCircleColor(0);
    _mBarInitialScale = Owner()->LocalScale();
}

void UI_BarController::SetData(CircularBarData data) {
    _data = std::move(data);
    showText->Owner()->Parent()->SetActive(_data.showTextBubble);
    showText->text = _data.UpdateText();
    UpdateSliderValue(0);
    AfterFrame();
    canvasGroup->alpha = _data.IsVisible() ? 1 : 0;
}

void UI_BarController::SetBarVisiblityState(bool state) {
    if (state) {
        Tweens::PunchScale(Owner(), _mBarInitialScale * 0.5f, 0.125f);
        return;
    }
    Tweens::Kill(Owner());
    Owner()->SetLocalScale(_mBarInitialScale);
    Owner()->SetActive(false);
}

void UI_BarController::SetPositionInCanvas(Vec3 position, Vec2 newOffset) {
    offset = newOffset;
    if (!Camera::Main()) return;
    Utils::Extensions::SetPositionInCanvas(
        Owner()->Get<RectTransform>(), position + Vec3(offset, 0), Camera::Main(),
        Owner()->GetInParents<Canvas>()->Root()->Owner()->Get<RectTransform>());
}

void UI_BarController::EachFrame() {
    if (!_data.TargetPosition) return TurnOff();
    _deltaTime += Time::Delta();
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

void UI_BarController::TurnOff() {
    SetBarVisiblityState(false);
    onCompleted();
}
