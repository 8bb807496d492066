/*
 * Times how long a tagged visitor stays in a trigger zone and dispatches an event once the time is
 * full. Entering and leaving both restart the count, each frame adds to it with haptic taps, and a
 * circular bar reads the share directly from the component.
 */
#include "minigames/core/ObjectiveCompletionDetector.h"

#include "platform/core/Time.h"
#include "platform/vendors/Haptics.h"
#include "scripting/services/EventDispatchManager.h"
#include "ui/bubbles/WindowCircularBars.h"
#include "ui/windows/WindowManager.h"

void ObjectiveCompletionDetector::Describe(Type<ObjectiveCompletionDetector>& type) {
    using O = ObjectiveCompletionDetector;
    type.Field("onProgressChangedEventName", &O::onProgressChangedEventName)
        .Field("completionTime", &O::completionTime);
    type.Field("hapticTime", &O::hapticTime)
        .Field("activatorTag", &O::activatorTag)
        .Property("_progress", &O::_progress);
    type.Operation("UpdateProgress", &O::UpdateProgress);
}

void ObjectiveCompletionDetector::SetCompleting(Ref<Collider> other, bool completing) {
    if (other->Owner()->tag != activatorTag) return;
    // Leaving forfeits the time gained: 1.5 of 2 seconds go back to 0.
    _elapsedTime = 0;
    _completing = completing;
    _progress = 0;
    ShowFillingCircularBar();
}

void ObjectiveCompletionDetector::EachFrame() {
    if (!_completing) return;
    _elapsedTime += Time::Delta();
    _elapsedHapticTime += Time::Delta();
    UpdateProgress();
    if (_elapsedHapticTime >= hapticTime) {
        // Zeroed rather than reduced by hapticTime, so a late frame gives one tap and no catching
        // up.
        _elapsedHapticTime = 0;
        Haptics::Play(HapticPattern::Light);
    }
    if (_elapsedTime < completionTime) return;
    // Disabled before the dispatch, so that a listener can enable the zone again without this line
    // undoing it.
    SetEnabled(false);
    _completing = false;
    Haptics::Play(HapticPattern::Success);
    Tessarin::EventDispatchManager::Instance()->Dispatch(onProgressChangedEventName, Owner());
}

void ObjectiveCompletionDetector::ShowFillingCircularBar() {
    using namespace Plexmoor::UI;
    // Only the first call after an enable gets past this; WhenEnabled clears the flag.
    if (std::exchange(_barActive, true)) return;
    const Ref<WindowCircularBars> bars = WindowManager::Open<WindowCircularBars>();
    if (!bars) return;
    // The bar may outlive the zone, so its callback checks the reference and reports full once it
    // is gone.
    bars->AddCircularBar({.Progress = [self = Ref(this)] { return self ? self->Share() : 1; },
                          .UpdateRate = 0.1f,
                          .TargetPosition = Owner(),
                          .UpdateText = [] { return "Empty Text"; },
                          .IsVisible = [] { return true; }});
}
