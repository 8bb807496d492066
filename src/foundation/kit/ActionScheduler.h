#pragma once

#include <map>

#include "foundation/kit/LazySingleton.h"

/// Runs callbacks later, and routines for those who cannot host their own. All of it stops with the
/// scheduler's object. Times are in game seconds.
class ActionScheduler final : public Wendrel::LazySingleton<ActionScheduler> {
public:
    /// A name, or an object that stands for its name.
    struct Name : std::string {
        Name(const char* name) : std::string(name) {}
        Name(std::string name) : std::string(std::move(name)) {}
        Name(Ref<SceneObject> object) : std::string(object->name) {}
    };

    void LoadAction(Routine routine) { StartRoutine(std::move(routine)); }
    void LoadNextFrameAction(Callback<> action);
    void LoadEndFrameAction(Callback<> action);
    void LoadDelayedAction(Callback<> action, float time) { CallLater(time, std::move(action)); }

    /// Replaces the action that is pending under that name.
    void LoadDelayedAction(const Name& name, Callback<> action, float time);
    void CancelAction(const Name& name);

    /// Runs it now and then at each interval, in place of the one that repeats under that name.
    void LoadRepeatingAction(const Name& name, Callback<> action, float timeInterval);
    void CancelRepeatingAction(const Name& name);

private:
    Routine RunNamed(std::string name, Callback<> action, float time);

    std::map<std::string, RoutineHandle> runningActionDictionary;
    std::map<std::string, RoutineHandle> runningRepeatingActionDictionary;
};
