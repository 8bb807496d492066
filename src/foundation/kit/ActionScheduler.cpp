#include "foundation/kit/ActionScheduler.h"

namespace {

template <class Wait>
Routine RunAfter(Wait wait, Callback<> action) {
    co_yield wait;
    action();
}

/// Ends only once the action's owner is gone, when it could never do anything again.
Routine RunRepeatedly(Callback<> action, float interval) {
    while (action) {
        action();
        co_yield WaitSeconds{interval};
    }
}

void Cancel(std::map<std::string, RoutineHandle>& running, const std::string& name) {
    if (const auto entry = running.extract(name)) entry.mapped().Stop();
}

}  // namespace

void ActionScheduler::LoadNextFrameAction(Callback<> action) {
    StartRoutine(RunAfter(NextFrame{}, std::move(action)));
}

void ActionScheduler::LoadEndFrameAction(Callback<> action) {
    StartRoutine(RunAfter(EndOfFrame{}, std::move(action)));
}

void ActionScheduler::LoadDelayedAction(const Name& name, Callback<> action, float time) {
    CancelAction(name);
    runningActionDictionary[name] = StartRoutine(RunNamed(name, std::move(action), time));
}

Routine ActionScheduler::RunNamed(std::string name, Callback<> action, float time) {
    co_yield WaitSeconds{time};
    action();
    // Even if the action has just registered another under this name: that one runs, but cannot be cancelled.
    runningActionDictionary.erase(name);
}

void ActionScheduler::CancelAction(const Name& name) {
    Cancel(runningActionDictionary, name);
}

void ActionScheduler::LoadRepeatingAction(const Name& name, Callback<> action, float timeInterval) {
    CancelRepeatingAction(name);
    runningRepeatingActionDictionary[name] = StartRoutine(RunRepeatedly(std::move(action), timeInterval));
}

void ActionScheduler::CancelRepeatingAction(const Name& name) {
    Cancel(runningRepeatingActionDictionary, name);
}
