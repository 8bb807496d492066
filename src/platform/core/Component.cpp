/*
 * Covers how a component is enabled, named in messages and called back after a delay.
 */
#include "platform/core/Component.h"

#include "platform/content/Type.h"
#include "platform/core/Lifecycle.h"

namespace {

// Parameters are taken by value, because the routine outlives the call that starts it and
// references would dangle.
Routine WaitThenCall(float seconds, Callback<> callback) {
    co_yield WaitSeconds{seconds};
    callback();
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled, &Component::SetEnabled);
}

std::string Component::Path() const {
    return fmt::format("{} ({})", owner ? owner->Path() : "a destroyed object", GetType().name);
}

void Component::SetEnabled(bool value) {
    // The new value is stored before `Settle` runs, and setting the same value again does nothing.
    if (std::exchange(enabled, value) != value) Lifecycle::Settle(*this);
}

RoutineHandle Component::CallLater(float seconds, Callback<> callback) {
    return StartRoutine(WaitThenCall(seconds, std::move(callback)));
}
