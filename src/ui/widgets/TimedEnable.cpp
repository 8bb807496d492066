/*
 * Keeps the seconds left of a cooldown in the preferences, and takes one off for each second that
 * its routine runs. Enabling, focus and pause changes and a reset all lead to `StartTimer`, which
 * shows the target if the count is spent, and otherwise counts on from the stored value.
 */
#include "ui/widgets/TimedEnable.h"

#include "platform/storage/Preferences.h"
#include "scripting/services/EventDispatchManager.h"

void TimedEnable::Describe(Type<TimedEnable>& type) {
    using T = TimedEnable;
    type.Field("timeInterval", &T::timeInterval).Field("saveKey", &T::saveKey);
    type.Field("resetTimerEventName", &T::resetTimerEventName).Field("target", &T::target);
    type.Property("CurrentTime", &T::CurrentTime, &T::SetCurrentTime).Operation("StartTimer", &T::StartTimer);
    type.Operation("ResetTimer", [](T& gate) { gate.ResetTimer(); });
}

int TimedEnable::CurrentTime() const {
    // A stored value above the interval is cut to it: 500 stored with an interval of 360 reads as
    // 360.
    return std::min(Preferences::GetInt(saveKey), timeInterval);
}

void TimedEnable::SetCurrentTime(int seconds) {
    Preferences::SetInt(saveKey, seconds);
}

void TimedEnable::StartTimer() {
    if (UpdateTarget()) return;
    // `StartTimer` can come while a countdown runs, and two at once would each take off a second.
    countdown.Stop();
    if (IsRunning()) countdown = StartRoutine(Countdown());
}

void TimedEnable::ResetTimer(Ref<SceneObject>) {
    SetCurrentTime(timeInterval);
    StartTimer();
}

void TimedEnable::WhenCreated() {
    Tessarin::EventDispatchManager::Instance()->Subscribe(resetTimerEventName,
                                                          {this, &TimedEnable::ResetTimer});
}

bool TimedEnable::UpdateTarget() {
    const bool shown = CurrentTime() <= 0 && AdditionalValidation();
    target->SetActive(shown);
    return shown;
}

Routine TimedEnable::Countdown() {
    while (CurrentTime() > 0) {
        co_yield WaitSeconds{1};
        SetCurrentTime(CurrentTime() - 1);
    }
    UpdateTarget();
}
