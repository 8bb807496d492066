/*
 * Collects the records of the registered participants, writes them to a profile and hands them
 * back on a load. `data` is the shared middle step: destroyed participants leave records there,
 * `Save` adds those of the live ones and writes it all, and `Initialize` looks there before it
 * turns to the store. The scene events keep `scenesData` up to date, so that a load can bring back
 * the scenes before the participants. `status` is static and tells callers which profile is active
 * and whether a load is running.
 */
#include "scripting/saves/SaveLoadManager.h"

#include "platform/content/Records.h"
#include "scripting/core/DatabaseGeneral.h"

namespace Tessarin::Core {

PerRun<SaveLoadManager::Status> SaveLoadManager::status;

void SaveLoadManager::Describe(Type<SaveLoadManager>& type) {
    type.Operation("Save", &SaveLoadManager::Save)
        .Operation("DeleteProfile", &SaveLoadManager::DeleteProfile);
    type.Operation("Load", [](SaveLoadManager& manager, int profile) { manager.Load(profile); });
    type.Property("currentProfile", &SaveLoadManager::GetCurrentProfile, &SaveLoadManager::SetCurrentProfile);
}

void SaveLoadManager::WhenCreated() {
    savesData.Restore();
    // Starts from the active scene; the handlers added next keep the record current from then on.
    scenesData.ResetData();
    Scenes::Loaded().Add(this,
                         [this](const std::string& name, LoadMode mode) { scenesData.Add(name, mode); });
    Scenes::Unloaded().Add(this, [this](const std::string& name) { scenesData.Remove(name); });
}

void SaveLoadManager::Join(Ref<IGameSave> gameSave, int priority) {
    if (!Application::IsQuitting()) Instance()->Initialize(gameSave, priority);
}

void SaveLoadManager::Leave(Ref<IGameSave> gameSave) {
    if (!Application::IsQuitting()) Instance()->OnDestroyIGameSave(gameSave);
}

void SaveLoadManager::Initialize(Ref<IGameSave> gameSave, int priority, bool limitOnLoad) {
    const std::string name = gameSave->GetUniqueName();
    // Dead entries go first, because the search below calls `GetUniqueName` on every target that
    // is left.
    std::erase_if(storage, [](const Storage& entry) { return !entry.target; });
    const auto namesake =
        std::ranges::find(storage, name, [](const Storage& entry) { return entry.target->GetUniqueName(); });
    (namesake == storage.end() ? storage.emplace_back() : *namesake) = {gameSave, priority};
    if (limitOnLoad) return;

    if (const AnyRecord* kept = data.Find(name)) {
        // Handing over a copy keeps the record valid even if `OnLoad` leads to changes in `data`.
        gameSave->OnLoad(AnyRecord(*kept));
    } else if (IsProfileLoaded()) {
        LoadOne(*gameSave, ActiveProfile());
    }
}

void SaveLoadManager::OnDestroyIGameSave(Ref<IGameSave> gameSave) {
    if (!gameSave || Application::IsQuitting()) return;
    if (IsLoading() && !(IsProfileLoaded() && ActiveProfile() == LoadedProfile())) return;
    if (AnyRecord record = gameSave->GetSaveData()) data[gameSave->GetUniqueName()] = std::move(record);
}

void SaveLoadManager::Save(int profile) {
    savesData.OnSave(profile);
    // Raised before anything is collected, so what listeners change in their participants is still
    // saved.
    onSave.Raise(profile);
    SetCurrentProfile(profile);
    if (DatabaseGeneral::Load()->saveScenes) data[ScenesData::GetUniqueName()] = scenesData.GetSaveData();
    for (const Ref<IGameSave> participant : Participants()) {
        const AnyRecord record = participant->GetSaveData();
        if (!record) continue;
        if (!record.GetType().described)
            throw Error("Unable to serialize: {0}. Describe its fields", record.GetType().fullName);
        data[participant->GetUniqueName()] = record;
    }

    std::vector<std::string> keys;
    IDataProvider& store = SaveStore();
    // Writes all of `data`, not just what the live participants gave, so objects from scenes left
    // earlier are saved too.
    for (const auto& [name, record] : data)
        store.SetString(keys.emplace_back(ProfileKey(profile, name)), ToJson(record));
    KeysData::Update(profile, keys);
}

void SaveLoadManager::Load(int profile, Callback<> callback) {
    SetCurrentProfile(profile);
    status->isLoading = true;
    status->loadedProfile = profile;
    // Records of the previous state must go, since `Initialize` prefers them to the store. All of
    // this comes before the routine starts, as the routine may finish within the call and itself
    // sets `isLoading` back to false.
    data.clear();
    StartRoutine(LoadRoutine(profile, std::move(callback)));
}

Routine SaveLoadManager::LoadRoutine(int profile, Callback<> callback) {
    if (DatabaseGeneral::Load()->saveScenes) {
        const std::string key = ProfileKey(profile, ScenesData::GetUniqueName());
        // Without a readable record of scenes, the open ones stay and only the participants load.
        if (const auto stored = ReadStored(key, ScenesData::GetSaveDataType()).As<ScenesData>())
            co_yield scenesData.OnLoad(*stored);
    }
    // After the scenes are restored, so that the participants that they bring load in their turn too.
    std::ranges::stable_sort(storage, std::greater(), &Storage::priority);
    // The sort puts high values first and `Participants` walks backwards: priorities 50, 0, 100
    // are sorted to 100, 50, 0 and visited as 0, 50, 100. Among equals, the one registered last
    // comes first.
    for (const Ref<IGameSave> participant : Participants()) {
        Guarded(participant.As<Object>().Get(), [&] {
            // Resetting first returns a participant to its default even if the profile has no
            // record for it, in which case `LoadOne` leaves it alone.
            participant->ResetData();
            LoadOne(*participant, profile);
        });
    }
    // Both flags change before the callback and the event, so listeners see a finished load. From
    // now on, participants that join late get their record in `Initialize`.
    status->isLoading = false;
    status->isProfileLoaded = true;
    Guarded(callback.Owner().Get(), callback);
    onLoad.Raise(profile);
}

void SaveLoadManager::LoadOne(IGameSave& gameSave, int profile) {
    const AnyRecord record =
        ReadStored(ProfileKey(profile, gameSave.GetUniqueName()), gameSave.GetSaveDataType());
    if (record) gameSave.OnLoad(record);
}

void SaveLoadManager::LoadLast(Callback<> callback) {
    if (const int last = savesData.GetLastSave(); last >= 0) Load(last, std::move(callback));
}

void SaveLoadManager::DeleteProfile(int profile) {
    KeysData::Delete(profile);
    savesData.OnDelete(profile);
    // Otherwise the next save would write the leftover records of the deleted profile back.
    if (profile == ActiveProfile()) data.clear();
}

void SaveLoadManager::SetCurrentProfile(int profile) {
    // The new profile is in place before the event, so listeners already see it in
    // `ActiveProfile`. Setting the same profile again raises nothing.
    const int old = std::exchange(status->activeProfile, profile);
    if (old != profile) eventOnChangeProfile.Raise(old, profile);
}

std::vector<Ref<IGameSave>> SaveLoadManager::Participants() {
    std::erase_if(storage, [](const Storage& entry) { return !entry.target; });
    std::vector<Ref<IGameSave>> participants;
    for (auto entry = storage.rbegin(); entry != storage.rend(); ++entry)
        participants.push_back(entry->target);
    return participants;
}

}  // namespace Tessarin::Core
