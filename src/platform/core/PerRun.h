#pragma once

#include <utility>

namespace Detail {
void ResetWithRun(void* state, void (*reset)(void*));
}

/// Static state that lasts one run. It is made on first use and goes with the `Application`, so each run,
/// and each test, starts clean. For the game's thread only.
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value ? *value : Make(); }
    T* operator->() { return &**this; }

private:
    [[gnu::noinline]] T& Make() {
        value = new T();
        Detail::ResetWithRun(
            this, [](void* self) { delete std::exchange(static_cast<PerRun*>(self)->value, nullptr); });
        return *value;
    }

    T* value = nullptr;
};

/// Drops every `PerRun`, the last made first.
void ResetPerRunState();
