#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/lists/IAction.h"
#include "scripting/saves/SaveLoadManager.h"

namespace Tessarin::Core {
namespace {

/// Acts on the current profile, or else on `selectProfile`.
class ProfileChoiceAction : public IAction {
public:
    bool useCurrentProfile = true;
    int selectProfile = 1;

    static void Describe(Type<ProfileChoiceAction>& type) {
        using A = ProfileChoiceAction;
        type.Base<IAction>().Field("useCurrentProfile", &A::useCurrentProfile);
        type.Field("selectProfile", &A::selectProfile);
    }

protected:
    ProfileChoiceAction() = default;

    int Profile() const { return useCurrentProfile ? SaveLoadManager::ActiveProfile() : selectProfile; }
};

/// Loads a profile and goes on when that is done. The load may well destroy the action that asked for it,
/// so the flag belongs to the wait.
Routine LoadAndWait(int profile) {
    const auto complete = std::make_shared<bool>(false);
    SaveLoadManager::Instance()->Load(profile, Callback<>::Unowned([complete] { *complete = true; }));
    while (!*complete) co_yield NextFrame{};
    co_yield NextAction;
}

class ActionSaveGame final : public ProfileChoiceAction {
public:
    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        SaveLoadManager::Instance()->Save(Profile());
        co_yield NextFrame{};
        co_yield NextAction;
    }
};

class ActionLoadGame final : public ProfileChoiceAction {
public:
    Routine Execute(Ref<SceneObject>, ActionArray, int) override { return LoadAndWait(Profile()); }
};

/// With nothing saved the list goes on at once.
class ActionLoadLastGame final : public IAction {
public:
    bool InstantExecute(Ref<SceneObject>, ActionArray, int) override { return LastSaved() < 0; }
    Routine Execute(Ref<SceneObject>, ActionArray, int) override { return LoadAndWait(LastSaved()); }

private:
    static int LastSaved() { return SaveLoadManager::Instance()->savesData.GetLastSave(); }
};

/// Hands its profile to an operation of the manager.
template <void (SaveLoadManager::*Operation)(int)>
class ProfileAction : public InstantAction {
public:
    int profile = 0;

    static void Describe(Type<ProfileAction>& type) {
        type.template Base<IAction>().Field("profile", &ProfileAction::profile);
    }

protected:
    ProfileAction() = default;

    void Run(Ref<SceneObject>) final { std::invoke(Operation, *SaveLoadManager::Instance(), profile); }
};

class ActionCurrentProfile final : public ProfileAction<&SaveLoadManager::SetCurrentProfile> {};
class ActionDeleteProfile final : public ProfileAction<&SaveLoadManager::DeleteProfile> {};

}  // namespace

void RegisterProfileActions(TypeRegistry& types) {
    types.Add<ActionSaveGame, IAction>("ActionSaveGame");
    types.Add<ActionLoadGame, IAction>("ActionLoadGame");
    types.Add<ActionLoadLastGame, IAction>("ActionLoadLastGame");
    types.Add<ActionCurrentProfile, IAction>("ActionCurrentProfile");
    types.Add<ActionDeleteProfile, IAction>("ActionDeleteProfile");
}

}  // namespace Tessarin::Core
