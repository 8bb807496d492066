#include "platform/core/Routine.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Nesting.h"
#include "platform/core/PerRun.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

struct Schedule {
    /// Those that wait for a frame or a time. One that waits for another routine is woken by that routine.
    std::vector<RoutineHandle> polled;
    std::vector<RoutineHandle> atEndOfFrame;
    int running = 0;
};
PerRun<Schedule> schedule;

/// Keeps a float's rounding from making a wait one frame longer than it says.
constexpr double WaitSlack = 1e-5;

}  // namespace

/// One started routine with the routines nested in it. Its host and its handles share it.
struct RoutineRun {
    enum class Wait : uint8_t { Nothing, Frame, GameTime, RealTime, PastTime, EndOfFrame, Routine, Over };

    // What polling reads comes first, to share a cache line.
    int64_t sinceFrame = 0;
    double until = 0;
    const bool* unless = nullptr;
    int references = 0;
    Wait wait = Wait::Nothing;
    bool polled = false;
    bool stepping = false;
    bool aborted = false;
    LastYield result;
    Routine::Frame innermost;

    Ref<Component> host;
    RoutineHandle heldByHost;
    RoutineRun* previousOfHost = nullptr;
    RoutineRun* nextOfHost = nullptr;
    RoutineHandle firstWaiter;
    RoutineHandle nextWaiter;

    bool IsPolling() const { return wait >= Wait::Frame && wait <= Wait::PastTime; }

    bool IsDue() const {
        if (!IsPolling() || sinceFrame == Time::Frame()) return false;
        if (wait == Wait::Frame) return true;
        if (wait == Wait::PastTime) return Time::ExactNow() > until || *unless;
        return (wait == Wait::GameTime ? Time::ExactNow() : Time::ExactUnscaledNow()) + WaitSlack >= until;
    }

    void Join(Component& newHost) {
        host = &newHost;
        heldByHost = RoutineHandle(this);
        nextOfHost = std::exchange(newHost.routines, this);
        if (nextOfHost) nextOfHost->previousOfHost = this;
        ++schedule->running;
    }

    /// The caller holds a handle, as this drops the host's.
    void LeaveHost() {
        if (!heldByHost.Run()) return;
        (previousOfHost ? previousOfHost->nextOfHost : host->routines) = nextOfHost;
        if (nextOfHost) nextOfHost->previousOfHost = previousOfHost;
        heldByHost = {};
        --schedule->running;
    }

    static void StopAllOf(Component& host) {
        while (host.routines) RoutineHandle(host.routines).Stop();
    }

    void Enter(Routine::Frame frame) {
        if (!frame) return;
        frame.promise().run = this;
        frame.promise().outer = std::exchange(innermost, frame);
    }

    void LeaveInnermost() { std::exchange(innermost, innermost.promise().outer).destroy(); }

    std::suspend_always Yield(const Routine::promise_type& from, Wait next, LastYield yielded) {
        wait = next;
        if (!from.outer) result = yielded;
        return {};
    }

    void Step() {
        stepping = true;
        wait = Wait::Nothing;
        while (innermost && wait == Wait::Nothing && !aborted) {
            innermost.resume();
            if (innermost.done()) LeaveInnermost();
        }
        stepping = false;
        if (innermost && !aborted) {
            Park();
        } else {
            End(true);
        }
    }

    void Park() {
        sinceFrame = Time::Frame();
        if (wait == Wait::EndOfFrame) {
            schedule->atEndOfFrame.emplace_back(this);
        } else if (!polled && IsPolling()) {
            polled = true;
            schedule->polled.emplace_back(this);
        }
    }

    /// The waiters of one that was stopped from outside go on a frame later, not inside the stopping call.
    void End(bool wakeAtOnce) {
        wait = Wait::Over;
        LeaveHost();
        while (innermost) LeaveInnermost();
        for (RoutineHandle waiter = std::move(firstWaiter); waiter.Run();) {
            RoutineRun& next = *waiter.Run();
            RoutineHandle after = std::move(next.nextWaiter);
            if (next.wait == Wait::Routine && wakeAtOnce) {
                next.Step();
            } else if (next.wait == Wait::Routine) {
                next.wait = Wait::Frame;
                next.Park();
            }
            waiter = std::move(after);
        }
    }
};

using Wait = RoutineRun::Wait;

RoutineHandle::RoutineHandle(RoutineRun* run) : run(run) {
    if (run) ++run->references;
}

void RoutineHandle::Drop() {
    if (--run->references == 0) delete run;
}

bool RoutineHandle::IsRunning() const {
    return run && run->wait != Wait::Over && !run->aborted;
}

LastYield RoutineHandle::Result() const {
    return run ? run->result : LastYield{};
}

void RoutineHandle::Stop() const {
    if (!run || run->wait == Wait::Over) return;
    // Ending it may destroy the very handle that this was called on.
    const RoutineHandle kept = *this;
    kept.run->aborted = true;
    kept.run->LeaveHost();
    if (!kept.run->stepping) kept.run->End(false);
}

void Routine::promise_type::unhandled_exception() {
    Guarded(self.Get() ? self.Get() : run->host.Get(), [] { throw; });
    run->aborted = true;
    run->result = {};
}

std::suspend_always Routine::promise_type::yield_value(NextFrame) {
    return run->Yield(*this, Wait::Frame, {});
}

std::suspend_always Routine::promise_type::yield_value(int integer) {
    return run->Yield(*this, Wait::Frame, {LastYield::Kind::Integer, integer});
}

std::suspend_always Routine::promise_type::yield_value(EndOfFrame) {
    return run->Yield(*this, Wait::EndOfFrame, {LastYield::Kind::Other});
}

std::suspend_always Routine::promise_type::yield_value(WaitSeconds wait) {
    run->until = Time::ExactNow() + wait.seconds;
    return run->Yield(*this, Wait::GameTime, {LastYield::Kind::Other});
}

std::suspend_always Routine::promise_type::yield_value(WaitRealSeconds wait) {
    run->until = Time::ExactUnscaledNow() + wait.seconds;
    return run->Yield(*this, Wait::RealTime, {LastYield::Kind::Other});
}

std::suspend_always Routine::promise_type::yield_value(WaitPast wait) {
    run->until = wait.time;
    run->unless = wait.unless;
    return run->Yield(*this, Wait::PastTime, {LastYield::Kind::Other});
}

std::suspend_always Routine::promise_type::yield_value(Routine inner) {
    run->Enter(inner.Take());
    return run->Yield(*this, Wait::Nothing, {LastYield::Kind::Other});
}

std::suspend_always Routine::promise_type::yield_value(const RoutineHandle& other) {
    if (!other.IsRunning()) return run->Yield(*this, Wait::Nothing, {LastYield::Kind::Other});
    RoutineHandle* last = &other.Run()->firstWaiter;
    while (last->Run()) last = &last->Run()->nextWaiter;
    *last = RoutineHandle(run);
    return run->Yield(*this, Wait::Routine, {LastYield::Kind::Other});
}

namespace Routines {

RoutineHandle Start(Component& host, Routine routine) {
    if (!host.Owner() || !host.Owner()->IsActive()) {
        Log::Error("{}: a routine cannot start on an inactive object", host.Path());
        return {};
    }
    const Nesting level;
    RoutineHandle handle(new RoutineRun());
    handle.Run()->Join(host);
    handle.Run()->Enter(routine.Take());
    handle.Run()->Step();
    return handle;
}

void StopAll(Component& host) {
    RoutineRun::StopAllOf(host);
}

void ResumeWaiting() {
    std::vector<RoutineHandle>& polled = schedule->polled;
    size_t kept = 0;
    // Steps append to the list, so it is walked by position.
    for (size_t i = 0; i < polled.size(); ++i) {
        RoutineRun& run = *polled[i].Run();
        if (run.IsDue()) run.Step();
        run.polled = run.IsPolling();
        if (run.polled) {
            std::swap(polled[kept++], polled[i]);
        } else {
            polled[i] = {};
        }
    }
    polled.resize(kept);
}

void ResumeAtEndOfFrame() {
    for (const RoutineHandle& handle : std::exchange(schedule->atEndOfFrame, {})) {
        if (handle.Run()->wait == Wait::EndOfFrame) handle.Run()->Step();
    }
}

int Count() {
    return schedule->running;
}

}  // namespace Routines
