/*
 * Ties the remembering components to the `SaveLoadManager` and turns a transform or an active
 * state into records and back. Joining in `WhenStarted` can bring an `OnLoad` at once, and leaving
 * in `WhenDestroyed` can ask for `GetSaveData` one last time. `RememberTransform` reads its object
 * when asked, while `RememberActive` hands out the state that its enable and disable callbacks
 * last noted.
 */
#include "scripting/saves/Remember.h"

#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Core {

void RememberBase::WhenStarted() {
    SaveLoadManager::Join(this);
}

void RememberBase::WhenDestroyed() {
    // Set before leaving, so that an `OnLoad` from here on is ignored.
    isDestroyed = true;
    SaveLoadManager::Leave(this);
}

void RememberTransform::Memory::Describe(Type<Memory>& type) {
    type.Field("position", &Memory::position)
        .Field("rotation", &Memory::rotation)
        .Field("scale", &Memory::scale);
}

void RememberTransform::Describe(Type<RememberTransform>& type) {
    type.Field("rememberPosition", &RememberTransform::rememberPosition);
    type.Field("rememberRotation", &RememberTransform::rememberRotation);
    type.Field("rememberScale", &RememberTransform::rememberScale);
}

const TypeInfo& RememberTransform::GetSaveDataType() const {
    return TypeOf<Memory>();
}

AnyRecord RememberTransform::GetSaveData() {
    // All three values are stored whatever the flags say, as only `OnLoad` checks them. A flag
    // switched on later therefore works with older records too.
    const Memory memory{Owner()->Position(), Owner()->Rotation(), Owner()->LocalScale()};
    Log::Info("Saving data: {}", Value(memory.scale).ToString());
    return AnyRecord::Of(memory);
}

void RememberTransform::OnLoad(const AnyRecord& record) {
    const auto memory = record.As<Memory>();
    if (!memory || isDestroyed) return;
    Log::Info("On Load Memory Transform: {}", Value(memory->scale).ToString());
    if (rememberPosition) Owner()->SetPosition(memory->position);
    if (rememberRotation) Owner()->SetRotation(memory->rotation);
    if (rememberScale) Owner()->SetLocalScale(memory->scale);
}

void RememberActive::Memory::Describe(Type<Memory>& type) {
    type.Field("state", &Memory::state);
}

const TypeInfo& RememberActive::GetSaveDataType() const {
    return TypeOf<Memory>();
}

AnyRecord RememberActive::GetSaveData() {
    return AnyRecord::Of(Memory{state});
}

void RememberActive::OnLoad(const AnyRecord& record) {
    const auto memory = record.As<Memory>();
    if (!memory || isDestroyed) return;
    if (memory->state == State::Destroyed) {
        Destroy(Owner());
    } else {
        Owner()->SetActive(memory->state == State::Active);
    }
}

void RememberActive::WhenCreated() {
    // The base call gives an empty `gid` its identifier. The default is taken here, before
    // `WhenStarted` can apply a record, so it is the object's own initial state.
    RememberBase::WhenCreated();
    defaultState = Owner()->IsActiveSelf();
}

void RememberActive::WhenEnabled() {
    if (!exitingApplication) state = State::Active;
}

void RememberActive::WhenDisabled() {
    // Once the application is quitting, a disable no longer counts, and `state` keeps what play
    // last set.
    if (!exitingApplication) state = State::Inactive;
}

// The record is handed over first, so an object that is destroyed, or goes with its scene, is kept as
// inactive.
void RememberActive::WhenDestroyed() {
    RememberBase::WhenDestroyed();
    state = State::Destroyed;
}

}  // namespace Tessarin::Core
