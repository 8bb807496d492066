/*
 * Declares components that save one aspect of their object, with `RememberBase` supplying the name
 * and the joining and leaving. Each derived class defines a described `Memory` record, which
 * `GetSaveData` fills and `OnLoad` applies. On a full load `ResetData` runs first, so what it does
 * decides how an object without a record ends up.
 */
#pragma once

#include "platform/core/Enum.h"
#include "scripting/saves/GlobalID.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Core {

/// The base of the components that save something about their object under their `gid`.
class RememberBase : public GlobalID, public IGameSave {
public:
    // Part of the storage key, so `gid` has to be set and unique by the time `WhenStarted` joins
    // the manager.
    std::string GetUniqueName() const override { return gid; }

    void WhenStarted() override;
    void WhenDestroyed() override;

protected:
    bool isDestroyed = false;
};

class RememberTransform final : public RememberBase {
public:
    /// In the world, but for the scale.
    struct Memory {
        static void Describe(Type<Memory>& type);

        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    bool rememberPosition = true;
    bool rememberRotation = true;
    bool rememberScale = true;

    static void Describe(Type<RememberTransform>& type);

    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    // Does nothing, so without a record in the profile the object stays where it is.
    void ResetData() override {}
    void OnLoad(const AnyRecord& record) override;
};

class RememberActive final : public RememberBase {
public:
    NESTED_ENUM(State, Active, Inactive, Destroyed);

    struct Memory {
        static void Describe(Type<Memory>& type);

        State state = State::Active;
    };

    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    void ResetData() override { Owner()->SetActive(defaultState); }
    void OnLoad(const AnyRecord& record) override;

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    bool defaultState = false;
    // Not set by `OnLoad` or `ResetData` themselves; it follows through the callbacks when they
    // switch the object.
    State state = State::Active;
};

}  // namespace Tessarin::Core
