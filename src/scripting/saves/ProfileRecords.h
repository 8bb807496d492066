#pragma once

#include "platform/core/Scenes.h"
#include "platform/core/WallClock.h"
#include "scripting/core/SerializableDictionaryBase.h"
#include "scripting/saves/IDataProvider.h"

namespace Tessarin::Core {

/// The general settings' provider. Raises an error if there is none.
IDataProvider& SaveStore();

/// The key of a profile's record.
std::string ProfileKey(int profile, std::string_view name);

/// The record under `key`. None if there is none, or if it does not parse, which is logged.
AnyRecord ReadStored(const std::string& key, const TypeInfo& type);

/// When each profile was last saved.
class SavesData {
public:
    struct Profile {
        static void Describe(Type<Profile>& type);

        /// Local time, in the general form.
        std::string date;
    };
    using Profiles = SerializableDictionaryBase<int, Profile>;

    /// Reads the stored dates.
    void Restore();

    /// The profile with the latest date, or -1.
    int GetLastSave() const;
    int GetSavesCount() const { return profiles.Count(); }
    std::optional<Profile> GetProfileInfo(int profile) const { return profiles.TryGetValue(profile); }

    /// Nothing if it was never saved, or if its date does not parse, which was reported as it was read.
    std::optional<DateTime> GetDate(int profile) const;
    void OnSave(int profile);
    void OnDelete(int profile);

private:
    Profiles profiles;
};

/// The keys that each profile has written, so that it can be deleted.
class KeysData {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        std::vector<std::string> keys;
    };

    static std::string GetKey(int profile) { return ProfileKey(profile, "key-references"); }
    static Data GetCurrentKeys(int profile);
    static void Update(int profile, const std::vector<std::string>& keys);
    static void Delete(int profile);
};

/// The scenes that are loaded.
struct ScenesData {
    static void Describe(Type<ScenesData>& type);
    static std::string GetUniqueName() { return "scenes-data"; }
    static const TypeInfo& GetSaveDataType();

    void Add(const std::string& name, LoadMode mode);
    void Remove(const std::string& name);

    AnyRecord GetSaveData() const;
    void ResetData();
    /// Loads the record's scenes, one a frame.
    Routine OnLoad(ScenesData record);

    std::string mainScene;
    std::vector<std::string> additiveScenes;
};

}  // namespace Tessarin::Core
