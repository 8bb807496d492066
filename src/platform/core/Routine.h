#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/core/Object.h"
#include "platform/core/RoutineMemory.h"

class Component;
struct RoutineRun;

// What a routine can yield, besides an integer (one frame), another `Routine` (run to its end as part of
// this one) and a `RoutineHandle` (wait until that one is over).

/// Goes on in the next frame. This is the yield of "nothing".
struct NextFrame {};
/// Goes on after this frame has been drawn.
struct EndOfFrame {};
/// Goes on in a later frame, once this much game time has passed.
struct WaitSeconds {
    float seconds;
};
/// The same, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
};

/// Ends a `WaitPast` early. The scheduler reads flags only in a frame in which one has been set, so a
/// routine that waits on one costs nothing until then.
class StopFlag {
public:
    void Set();
    void Clear() { set = false; }
    explicit operator bool() const { return set; }

private:
    bool set = false;
};

/// Goes on in the first later frame in which game time is past `time` or `*unless` (if any) is set. Much
/// cheaper than looking each frame.
struct WaitPast {
    double time;
    const StopFlag* unless = nullptr;
};

/// The last thing that a routine itself yielded. It is `None` too if the routine ended in an error.
struct LastYield {
    enum class Kind : uint8_t { None, Integer, Other };
    Kind kind = Kind::None;
    int integer = 0;
};

/// Refers to a started routine, or to none. Dropping it does not stop the routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineRun* run);
    RoutineHandle(const RoutineHandle& other) : RoutineHandle(other.run) {}
    RoutineHandle(RoutineHandle&& other) noexcept : run(std::exchange(other.run, nullptr)) {}
    RoutineHandle& operator=(RoutineHandle other) noexcept {
        std::swap(run, other.run);
        return *this;
    }
    ~RoutineHandle() {
        if (run) Drop();
    }

    bool IsRunning() const;
    LastYield Result() const;
    /// A routine that stops itself runs on to its next yield.
    void Stop() const;

    RoutineRun* Run() const { return run; }

private:
    void Drop();

    RoutineRun* run = nullptr;
};

/// A coroutine that has not started; `Component::StartRoutine` starts it. It takes its arguments by value
/// and is never a capturing lambda, as it outlives the call. One that is a member of an object pins that
/// object, so it can run on after the object is destroyed.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(other.Take()) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    Frame Take() { return std::exchange(frame, nullptr); }

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <class Self, class... Rest>
        requires std::is_base_of_v<Object, Self>
    explicit promise_type(Self& self, const Rest&...) : self(const_cast<std::remove_const_t<Self>*>(&self)) {}

    static void* operator new(size_t size) { return RoutineMemory::Take(size); }
    static void operator delete(void* frame, size_t size) noexcept { RoutineMemory::Give(frame, size); }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always yield_value(NextFrame);
    std::suspend_always yield_value(int integer);
    std::suspend_always yield_value(EndOfFrame);
    std::suspend_always yield_value(WaitSeconds wait);
    std::suspend_always yield_value(WaitRealSeconds wait);
    std::suspend_always yield_value(WaitPast wait);
    std::suspend_always yield_value(Routine inner);
    std::suspend_always yield_value(const RoutineHandle& other);
    /// Seconds need `WaitSeconds`.
    void yield_value(double) = delete;

private:
    friend struct RoutineRun;

    RoutineRun* run = nullptr;
    /// The routine that yielded this one.
    Frame outer;
    Pin<Object> self;
};

/// The scheduler. Game code goes through `Component`.
namespace Routines {

RoutineHandle Start(Component& host, Routine routine);
void StopAll(Component& host);
void ResumeWaiting();
/// Names memory that the running routine reads when it goes on, so that it can be fetched into the cache a
/// little before: a routine that waits long is cold by then. Only a hint, and only the first four count.
void WillRead(const void* memory);
void ResumeAtEndOfFrame();
int Count();

}  // namespace Routines
