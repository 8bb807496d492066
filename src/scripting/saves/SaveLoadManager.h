#pragma once

#include "scripting/core/Singleton.h"
#include "scripting/saves/IGameSave.h"
#include "scripting/saves/ProfileRecords.h"

namespace Tessarin::Core {

/// Saves its participants into numbered profiles, and loads them back. It saves only when asked to.
class SaveLoadManager final : public Singleton<SaveLoadManager> {
public:
    /// Lower values load first.
    enum Priority { High = 0, Normal = 50, Low = 100 };

    /// These hear the profile; the last hears the old one and the new.
    Event<int> onSave;
    Event<int> onLoad;
    Event<int, int> eventOnChangeProfile;

    static void Describe(Type<SaveLoadManager>& type);

    static bool IsLoading() { return status->isLoading; }
    /// A load has been completed in this run.
    static bool IsProfileLoaded() { return status->isProfileLoaded; }
    static int ActiveProfile() { return status->activeProfile; }
    static int LoadedProfile() { return status->loadedProfile; }

    // `Initialize` and `OnDestroyIGameSave`, for callers that may run while the application quits.
    static void Join(Ref<IGameSave> gameSave, int priority = Normal);
    static void Leave(Ref<IGameSave> gameSave);

    /// Registers a participant, in place of any of the same name. Unless `limitOnLoad`, it at once gets the
    /// record that a destroyed namesake left, or else that of the loaded profile.
    void Initialize(Ref<IGameSave> gameSave, int priority = Normal, bool limitOnLoad = false);
    /// Keeps its record for later saves, and for its namesake in a later scene.
    void OnDestroyIGameSave(Ref<IGameSave> gameSave);

    void Save(int profile);
    /// Unless scenes are restored, the load ends and calls back before this returns.
    void Load(int profile, Callback<> callback = {});
    /// With nothing saved it does nothing, and does not call back.
    void LoadLast(Callback<> callback = {});
    void DeleteProfile(int profile);

    void SetCurrentProfile(int profile);
    int GetCurrentProfile() const { return ActiveProfile(); }
    int GetSavesCount() const { return savesData.GetSavesCount(); }
    std::optional<SavesData::Profile> GetProfileInfo(int profile) const {
        return savesData.GetProfileInfo(profile);
    }

    void WhenCreated() override;

    SavesData savesData;

private:
    struct Storage {
        Ref<IGameSave> target;
        int priority;
    };

    struct Status {
        bool isLoading = false;
        bool isProfileLoaded = false;
        int activeProfile = 0;
        int loadedProfile = 0;
    };

    /// The live participants, last first. A copy, as they may register others.
    std::vector<Ref<IGameSave>> Participants();
    Routine LoadRoutine(int profile, Callback<> callback);
    static void LoadOne(IGameSave& gameSave, int profile);

    static PerRun<Status> status;
    ScenesData scenesData;
    std::vector<Storage> storage;
    /// By unique name: what destroyed participants left, and what the last save collected.
    OrderedMap<std::string, AnyRecord> data;
};

}  // namespace Tessarin::Core
