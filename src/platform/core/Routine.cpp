#include "platform/core/Routine.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Nesting.h"
#include "platform/core/PerRun.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

/// The three waits for a time come in this order, which `Schedule::earliest` follows.
enum class WaitKind : uint8_t { Nothing, Frame, GameTime, RealTime, PastTime, EndOfFrame, Routine, Over };

/// Keeps a float's rounding from making a wait one frame longer than it says.
constexpr double WaitSlack = 1e-5;
constexpr double Forever = std::numeric_limits<double>::infinity();

/// How many times a `StopFlag` has been set in the run.
uint64_t flagsSet = 0;

/// A routine that waits for a frame or a time, with a copy of what it waits for, so that looking whether it
/// is due reads only this list. The copy holds until the routine is stepped or ends.
struct Polled {
    double until;
    const StopFlag* unless;
    RoutineHandle run;
    /// The frame in which it began to wait, cut to 32 bits: only equality counts.
    uint32_t sinceFrame;
    WaitKind wait;

    bool IsDue(uint32_t frame, double now, double unscaledNow, bool flagsChanged) const {
        if (sinceFrame == frame) return false;
        switch (wait) {
            case WaitKind::Frame: return true;
            case WaitKind::PastTime: return now > until || (flagsChanged && IsFlagged());
            case WaitKind::GameTime: return now + WaitSlack >= until;
            case WaitKind::RealTime: return unscaledNow + WaitSlack >= until;
            default: return false;
        }
    }

    /// The flag is read only while the routine still waits: once it has ended, its object may be gone.
    bool IsFlagged() const;
};

struct Schedule {
    /// Those that wait for a frame or a time. One that waits for another routine is woken by that routine.
    std::vector<Polled> polled;
    /// How many of them have ended from outside since they began to wait, and wait only to be dropped.
    size_t ended = 0;
    /// `flagsSet` as it was when the last poll began.
    uint64_t flagsSeen = 0;
    /// Before these times, with no wait for a frame, no flag set and nothing to sweep, nothing is due.
    std::array<double, 3> earliest{Forever, Forever, Forever};
    bool frameWaits = false;
    std::vector<RoutineHandle> atEndOfFrame;
    int running = 0;
    /// The run whose step is under way, innermost first.
    RoutineRun* current = nullptr;

    /// Notes when a new or changed entry may be due.
    void Expect(const Polled& entry) {
        if (entry.wait == WaitKind::Frame) {
            frameWaits = true;
        } else {
            double& first =
                earliest[static_cast<size_t>(entry.wait) - static_cast<size_t>(WaitKind::GameTime)];
            first = std::min(first, entry.until);
        }
    }

    bool NothingDue(double time, double unscaledTime) const {
        return !frameWaits && flagsSet == flagsSeen && ended * 2 <= polled.size() &&
               time + WaitSlack < earliest[0] && unscaledTime + WaitSlack < earliest[1] &&
               time <= earliest[2];
    }
};
PerRun<Schedule> schedule;

}  // namespace

void StopFlag::Set() {
    set = true;
    ++flagsSet;
}

/// One started routine with the routines nested in it. Its host and its handles share it. It fills two cache
/// lines: what stepping and ending read, then what waiting and fetching ahead read.
struct alignas(RoutineMemory::Alignment) RoutineRun {
    using Wait = WaitKind;

    static void* operator new(size_t size) { return RoutineMemory::Take(size); }
    static void operator delete(void* run, size_t size) noexcept { RoutineMemory::Give(run, size); }

    int references = 0;
    Wait wait = Wait::Nothing;
    /// It has an entry in the polled list.
    bool polled = false;
    bool stepping = false;
    bool aborted = false;
    LastYield result;
    Routine::Frame innermost;
    Ref<Component> host;
    RoutineRun* previousOfHost = nullptr;
    RoutineRun* nextOfHost = nullptr;
    RoutineHandle firstWaiter;
    RoutineHandle nextWaiter;

    double until = 0;
    const StopFlag* unless = nullptr;
    /// The frame in which it began to wait, cut to 32 bits: only equality counts.
    uint32_t sinceFrame = 0;
    /// Its host holds one of the references.
    bool heldByHost = false;
    uint8_t namedReads = 0;
    /// What it reads when it goes on: its frame, what it named itself, the frame that it is nested in and
    /// that frame's object.
    std::array<const void*, 5> reads{};
    /// Of the reads, those that it named itself, after its frame.
    static constexpr uint8_t MostNamed = 4;

    bool IsPolling() const { return wait >= Wait::Frame && wait <= Wait::PastTime; }

    void Join(Component& newHost) {
        host = &newHost;
        ++references;
        heldByHost = true;
        nextOfHost = std::exchange(newHost.routines, this);
        if (nextOfHost) nextOfHost->previousOfHost = this;
        ++schedule->running;
    }

    /// The caller holds a handle, as this drops the host's.
    void LeaveHost() {
        if (!heldByHost) return;
        (previousOfHost ? previousOfHost->nextOfHost : host->routines) = nextOfHost;
        if (nextOfHost) nextOfHost->previousOfHost = previousOfHost;
        heldByHost = false;
        // Never the last reference: the caller holds one.
        --references;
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
        namedReads = 0;
        RoutineRun* const outer = std::exchange(schedule->current, this);
        while (innermost && wait == Wait::Nothing && !aborted) {
            innermost.resume();
            if (innermost.done()) LeaveInnermost();
        }
        schedule->current = outer;
        stepping = false;
        if (innermost && !aborted) {
            Park();
        } else {
            End(true);
        }
    }

    void Park() {
        sinceFrame = static_cast<uint32_t>(Time::Frame());
        const Routine::promise_type& promise = innermost.promise();
        reads[0] = innermost.address();
        size_t count = 1 + namedReads;
        const auto add = [&](const void* memory) {
            if (memory && count < reads.size()) reads[count++] = memory;
        };
        if (promise.outer) add(promise.outer.address());
        add(promise.self.Get());
        std::fill(reads.begin() + static_cast<ptrdiff_t>(count), reads.end(), nullptr);
        if (wait == Wait::EndOfFrame) {
            schedule->atEndOfFrame.emplace_back(this);
        } else if (!polled && IsPolling()) {
            polled = true;
            schedule->Expect(
                schedule->polled.emplace_back(until, unless, RoutineHandle(this), sinceFrame, wait));
        }
    }

    /// The waiters of one that was stopped from outside go on a frame later, not inside the stopping call.
    void End(bool wakeAtOnce) {
        wait = Wait::Over;
        if (polled) ++schedule->ended;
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
static_assert(sizeof(RoutineRun) == 128);

bool Polled::IsFlagged() const {
    return unless && run.Run()->wait == Wait::PastTime && *unless;
}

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

void WillRead(const void* memory) {
    RoutineRun* run = schedule->current;
    if (run && memory && run->namedReads < RoutineRun::MostNamed) run->reads[1 + run->namedReads++] = memory;
}

namespace {

/// Fetches `lines` cache lines from `memory`, which may be gone: fetching never faults.
template <size_t lines>
void Fetch(const void* memory) {
    if (!memory) return;
    for (size_t line = 0; line < lines; ++line)
        __builtin_prefetch(static_cast<const char*>(memory) + RoutineMemory::Alignment * line);
}

void FetchRun(const RoutineRun* run) {
    Fetch<sizeof(RoutineRun) / RoutineMemory::Alignment>(run);
}

/// A frame's locals come after its promise, and an object's own fields after its base's.
void FetchReads(const RoutineRun& run) {
    Fetch<3>(run.reads[0]);
    Fetch<2>(run.reads[1]);
    Fetch<2>(run.reads[2]);
    Fetch<2>(run.reads[3]);
    Fetch<2>(run.reads[4]);
}

/// A routine that waited long is out of the cache, and what it reads is found one pointer after another. So
/// each due one has its run fetched some steps before its turn, then what the run points to, then what the
/// routine that waits for it reads.
class FetchAhead {
public:
    static constexpr size_t Steps = 4;
    /// How far ahead of the step the first fetch is.
    static constexpr size_t Reach = 3 * Steps;

    /// For the entry at `i`, `Reach` steps before its turn: its run if it is due, or none.
    void Look(size_t i, const RoutineRun* due) {
        At(i) = due;
        if (due) FetchRun(due);
    }

    void Before(size_t i) {
        // One that waited for a time most often yields its last value next, and ends only after a frame; so
        // what ending reads, and its waiter, are fetched only for one that waited for a frame.
        if (const RoutineRun* run = At(i + 2 * Steps)) {
            FetchReads(*run);
            if (run->wait == Wait::Frame) {
                Fetch<1>(run->previousOfHost);
                Fetch<1>(run->nextOfHost);
                FetchRun(run->firstWaiter.Run());
            }
        }
        if (const RoutineRun* run = At(i + Steps); run && run->wait == Wait::Frame && run->firstWaiter.Run())
            FetchReads(*run->firstWaiter.Run());
        At(i) = nullptr;
    }

private:
    const RoutineRun*& At(size_t i) { return looked[i % looked.size()]; }

    std::array<const RoutineRun*, Reach + Steps> looked{};
};

}  // namespace

void ResumeWaiting() {
    Schedule& now = *schedule;
    std::vector<Polled>& polled = now.polled;
    const uint64_t flagsAtStart = flagsSet;
    const auto frame = static_cast<uint32_t>(Time::Frame());
    const double time = Time::ExactNow();
    const double unscaledTime = Time::ExactUnscaledNow();
    if (now.NothingDue(time, unscaledTime)) return;
    // Once half the list is of ended routines, they are looked for; until then each goes when it would be
    // due.
    const bool sweep = now.ended * 2 > polled.size();
    now.frameWaits = false;
    now.earliest.fill(Forever);

    const auto isDue = [&](size_t i) {
        return polled[i].IsDue(frame, time, unscaledTime, flagsSet != now.flagsSeen);
    };
    const auto dueRun = [&](size_t i) { return isDue(i) ? polled[i].run.Run() : nullptr; };
    FetchAhead fetch;
    for (size_t i = 0; i < std::min(FetchAhead::Reach, polled.size()); ++i) fetch.Look(i, dueRun(i));

    bool flagsWaiting = false;
    size_t kept = 0;
    // Steps append to the list, so it is walked by position.
    for (size_t i = 0; i < polled.size(); ++i) {
        if (i + FetchAhead::Reach < polled.size())
            fetch.Look(i + FetchAhead::Reach, dueRun(i + FetchAhead::Reach));
        fetch.Before(i);

        const bool due = isDue(i);
        // A flag set in the frame in which its wait began, before this poll, is read in the next one.
        flagsWaiting |= polled[i].sinceFrame == frame && polled[i].unless;
        if (due || sweep) {
            RoutineRun& run = *polled[i].run.Run();
            if (due && run.wait == polled[i].wait) run.Step();
            if (run.wait == polled[i].wait && !due) {
                // Still waiting, as it was.
            } else if (run.IsPolling()) {
                polled[i].until = run.until;
                polled[i].unless = run.unless;
                polled[i].sinceFrame = run.sinceFrame;
                polled[i].wait = run.wait;
            } else {
                if (run.wait == Wait::Over) --now.ended;
                run.polled = false;
                polled[i].run = {};
                continue;
            }
        }
        now.Expect(polled[i]);
        if (kept != i) polled[kept] = std::move(polled[i]);
        ++kept;
    }
    polled.resize(kept);
    if (!flagsWaiting) now.flagsSeen = flagsAtStart;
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
