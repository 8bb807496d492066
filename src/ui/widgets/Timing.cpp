/*
 * Two components that turn a wait into bound events. One counts a number of seconds down and
 * reports each step as a number, a ratio and a text. The other holds back what a click does and
 * blocks input in the meantime.
 */
#include "platform/content/TypeRegistry.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/controls/Button.h"
#include "platform/text/Dates.h"
#include "ui/Families.h"

namespace {

/// Counts down in whole seconds.
class TimerController final : public Component {
public:
    float time = 30;
    std::string timerFormat = "mm\\:ss";
    std::string suffix;
    Event<> OnTimerEnded;
    Event<float> OnTimeUpdated;
    Event<float> OnTimeRatioUpdated;
    Event<std::string> OnTimeUpdatedFormatted;

    static void Describe(Type<TimerController>& type) {
        using T = TimerController;
        type.Field("time", &T::time).Field("timerFormat", &T::timerFormat).Field("suffix", &T::suffix);
        type.Field("OnTimerEnded", &T::OnTimerEnded).Field("OnTimeUpdated", &T::OnTimeUpdated);
        type.Field("OnTimeRatioUpdated", &T::OnTimeRatioUpdated)
            .Field("OnTimeUpdatedFormatted", &T::OnTimeUpdatedFormatted);
        type.Property("_remainingTime", &T::_remainingTime);
        type.Operation("StartTimer", &T::StartTimer)
            .Operation("ResetTimer", &T::ResetTimer)
            .Operation("StopTimer", &T::StopTimer);
    }

    void StartTimer() {
        // Raises the update events with the full time at once, so a display shows it before the
        // first second has passed.
        ResetTimer();
        // Without this, a second start would leave two countdowns, each taking off a second.
        StopTimer();
        StartRoutine(Countdown());
    }

    // A running countdown is not stopped by this, and goes on from the full time.
    void ResetTimer() { Report(time); }
    void StopTimer() { StopAllRoutines(); }

private:
    void Report(float remaining) {
        _remainingTime = remaining;
        OnTimeUpdated.Raise(remaining);
        // With a `time` of 30 and 12 left the ratio is 0.4. A `time` of zero gives 0 and avoids
        // the division.
        OnTimeRatioUpdated.Raise(time > 0 ? remaining / time : 0);
        OnTimeUpdatedFormatted.Raise(FormatSpan({remaining}, timerFormat) + suffix);
    }

    Routine Countdown() {
        while (_remainingTime > 0) {
            co_yield WaitSeconds{1};
            // The field is read again after the wait, so a reset made during it counts: the next
            // report is then `time` less one.
            Report(_remainingTime - 1);
        }
        // If `time` is zero or less the loop is never entered, and this is raised without a wait.
        OnTimerEnded.Raise();
    }

    float _remainingTime = 0;
};

/// Raises its events some time after a click, and takes no other click on the button's parent until then.
class DelayedButtonAction final : public Component {
public:
    float delay = 1;
    Event<> buttonActions;
    Event<> previousFrameButtonActions;
    Ref<Button> button;

    static void Describe(Type<DelayedButtonAction>& type) {
        using D = DelayedButtonAction;
        type.Field("delay", &D::delay).Field("buttonActions", &D::buttonActions).Field("button", &D::button);
        type.Field("previousFrameButtonActions", &D::previousFrameButtonActions);
    }

    void WhenCreated() override {
        if (!button) button = Owner()->Get<Button>();
        button->onClick.Add(this, [this] { StartRoutine(RunActions()); });
        // The group is on the parent, so the button's siblings are blocked too. It is added if the
        // parent has none.
        _canvasGroup = button->Owner()->Parent()->GetOrAdd<CanvasGroup>();
    }

private:
    Routine RunActions() {
        _canvasGroup->interactable = false;
        co_yield WaitSeconds{delay};
        previousFrameButtonActions.Raise();
        // Two frame ends, the current one and the next, let what the first event changed go
        // through a whole frame before the second event.
        co_yield EndOfFrame{};
        co_yield EndOfFrame{};
        buttonActions.Raise();
        // Input comes back only after both events, so their handlers run while the parent is still
        // blocked.
        _canvasGroup->interactable = true;
    }

    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace

void RegisterTimingWidgets(TypeRegistry& types) {
    types.Add<TimerController>("TimerController");
    types.Add<DelayedButtonAction>("DelayedButtonAction");
}
