/*
 * Runs a slider back and forth and keeps track of the zone it is in. Each tween update calls
 * `ZoneCheckup`, a zone that is newly entered raises its event, and `OnEnter` stores `activeZone`
 * and renews the label. `InvokeInteractEvent` stops the tween and raises the event of the zone
 * reached. `StartTween` adds the listeners and `KilTween` removes them, so the two belong in
 * pairs.
 */
#include "minigames/timing/BarTweenHelper.h"

#include "minigames/timing/SliderImagesManager.h"
#include "platform/content/Type.h"
#include "platform/text/Format.h"
#include "platform/tween/Tweens.h"

void BarTweenHelper::SliderZone::Describe(Type<SliderZone>& type) {
    type.Field("textToDisplay", &SliderZone::textToDisplay)
        .Field("textColor", &SliderZone::textColor)
        .Field("min", &SliderZone::min)
        .Field("max", &SliderZone::max)
        .Field("backgroundSprite", &SliderZone::backgroundSprite)
        .Field("backgroundColor", &SliderZone::backgroundColor)
        .Field("iconSprite", &SliderZone::iconSprite)
        .Field("iconColor", &SliderZone::iconColor)
        .Field("onInteract", &SliderZone::onInteract);
}

bool BarTweenHelper::SliderZone::IsWithin(float num) {
    // The upper end is left out, so that zones can touch: with 0 to 0.5 and 0.5 to 1, a value of
    // 0.5 is in the second only. A value of 1 is in neither, and the active zone stays as it was.
    const bool within = min <= num && num < max;
    // Raised only on the way in, not on each update spent inside.
    if (within && !Inside()) enterEvent.Raise(this);
    SetInside(within);
    return within;
}

void BarTweenHelper::Describe(Type<BarTweenHelper>& type) {
    using Self = BarTweenHelper;
    type.Field("zones", &Self::zones)
        .Field("sliderManager", &Self::sliderManager)
        .Field("tweenTime", &Self::tweenTime)
        .Field("easeType", &Self::easeType)
        .Field("m_slider", &Self::m_slider)
        .Field("currentValueText", &Self::currentValueText)
        .Field("localizationTagId", &Self::localizationTagId)
        .Field("onClick", &Self::onClick);
    type.Operation("InvokeInteractEvent", &Self::InvokeInteractEvent)
        .Operation("KilTween", &Self::KilTween)
        .Operation("PauseTween", &Self::PauseTween);
}

void BarTweenHelper::WhenLoaded() {
    if (!m_slider) m_slider = Owner()->Get<Slider>();
}

void BarTweenHelper::WhenCreated() {
    if (zones.empty()) throw Error("a timing bar needs at least one zone");
    InitializeSliderManager();
}

void BarTweenHelper::InitializeSliderManager() {
    sliderManager->InitializeArray(zones);
}

void BarTweenHelper::StartTween() {
    if (zones.empty()) return;
    tweener = Tweens::To(m_slider, &Slider::GetValue, &Slider::SetValue, m_slider->maxValue, tweenTime)
                  .SetEase(easeType)
                  .SetLoops(Tween::Forever, LoopType::Yoyo)
                  .OnUpdate({this, &BarTweenHelper::ZoneCheckup});
    for (SliderZone& zone : zones) zone.RegisterEnterEvent({this, &BarTweenHelper::OnEnter});
}

void BarTweenHelper::KilTween() {
    std::exchange(tweener, {}).Kill();
    for (SliderZone& zone : zones) zone.UnRegisterEnterEvent({this, &BarTweenHelper::OnEnter});
}

void BarTweenHelper::InvokeInteractEvent() {
    if (zones.empty()) return;
    // Stopped first, so that the slider no longer changes the active zone while the listeners run.
    KilTween();
    zones[activeZone].onInteract.Raise();
    ShowActiveZone();
    onClick.Raise();
}

void BarTweenHelper::ZoneCheckup() {
    const float value = m_slider->GetValue();
    // Asking the active zone first spares the others while nothing changes. It also clears that
    // zone's inside mark once the value has left, so a return raises the event again.
    if (zones[activeZone].IsWithin(value)) return;
    for (SliderZone& zone : zones) zone.IsWithin(value);
}

void BarTweenHelper::OnEnter(const SliderZone* zone) {
    // The distance from the vector's first element is the index, which holds only for a zone
    // stored in `zones` itself.
    activeZone = static_cast<size_t>(zone - zones.data());
    ShowActiveZone();
}

void BarTweenHelper::ShowActiveZone() {
    currentValueText->text = Format(localizationTagId.LocalizedText(), zones[activeZone].TextToDisplay());
}
