#pragma once

#include "scripting/core/Singleton.h"

namespace Tessarin::Core {

/// Every list runs on this, so that it outlives the component that started it.
class RoutineHost final : public Singleton<RoutineHost> {
public:
    /// Starts nothing once the host has gone with the application.
    static RoutineHandle Start(Routine routine) {
        const Ref<RoutineHost> host = Instance();
        return host && host->IsRunning() ? host->StartRoutine(std::move(routine)) : RoutineHandle();
    }
};

/// One run of a waited action. Constructing it runs the first step.
struct ActionRoutine {
    ActionRoutine() = default;
    explicit ActionRoutine(Routine target) : routine(RoutineHost::Start(std::move(target))) {}

    LastYield Result() const { return routine.Result(); }
    void Stop() const { routine.Stop(); }

    RoutineHandle routine;
};

}  // namespace Tessarin::Core
