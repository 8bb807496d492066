/*
 * Keeps the bookkeeping of the save profiles in the general settings' provider: the date of each
 * profile, the keys each has written, and the scenes that are loaded. Records are stored as JSON,
 * and reads go through `ParseStored`, which leaves the caller's result untouched when there is
 * nothing to parse. `SavesData` holds its dates in memory and writes them all back on a change,
 * while `KeysData` holds nothing and reads its list from the store each time.
 */
#include "scripting/saves/ProfileRecords.h"

#include "platform/content/Records.h"
#include "platform/text/Dates.h"
#include "scripting/core/DatabaseGeneral.h"

namespace Tessarin::Core {

namespace {

constexpr const char* DatesKey = "gamedata:profiles";

/// Hands the stored text, if there is any, to `parse`.
template <class Parse>
void ParseStored(const std::string& key, Parse parse) {
    // Reading without a provider counts as finding nothing, while the writers below go through
    // `SaveStore`, which needs one.
    const Ref<IDataProvider> provider = DatabaseGeneral::Load()->GetDataProvider();
    if (!provider) return;
    provider->ReadString(key, [&](const std::string& text) {
        if (!text.empty()) parse(text);
    });
}

std::optional<DateTime> DateOf(const SavesData::Profile* info) {
    return info ? ParseDate(info->date) : std::nullopt;
}

}  // namespace

IDataProvider& SaveStore() {
    return *DatabaseGeneral::Load()->GetDataProvider();
}

std::string ProfileKey(int profile, std::string_view name) {
    // Profile 3 with the name "scenes-data" gives "gamedata:03:scenes-data".
    return fmt::format("gamedata:{:02}:{}", profile, name);
}

AnyRecord ReadStored(const std::string& key, const TypeInfo& type) {
    AnyRecord record;
    // If `FromJson` raises an error, the assignment does not happen and `record` stays none.
    ParseStored(key, [&](const std::string& text) { record = FromJson(text, type); });
    return record;
}

void SavesData::Profile::Describe(Type<Profile>& type) {
    type.Field("date", &Profile::date);
}

void SavesData::Restore() {
    // A date that cannot be read is damage too, and the spare copy may hold it whole. Where neither does, the
    // file's profiles are kept, and those with a date can still be loaded.
    std::optional<Profiles> undated;
    // `undated` stays set even if a later text reads well, so this flag tells whether it is still
    // needed.
    bool whole = false;
    ParseStored(DatesKey, [&](const std::string& text) {
        Profiles read = FromJson<Profiles>(text);
        for (const int number : read.Keys()) {
            if (DateOf(read.Find(number))) continue;
            // Only the first damaged text is kept. The error then makes the provider treat this
            // text as unreadable, and `profiles` is not touched until a text passes the whole
            // loop.
            if (!undated) undated = read;
            throw ContentError("the date of profile {} cannot be read", number);
        }
        profiles = std::move(read);
        whole = true;
    });
    if (undated && !whole) profiles = std::move(*undated);
}

std::optional<DateTime> SavesData::GetDate(int profile) const {
    return DateOf(profiles.Find(profile));
}

int SavesData::GetLastSave() const {
    int last = -1;
    std::optional<DateTime> latest;
    for (const int number : profiles.Keys()) {
        const std::optional<DateTime> date = GetDate(number);
        // An empty optional compares less than one with a value, so a profile without a readable
        // date is never chosen and the first readable date beats the empty `latest`. Of two equal
        // dates, the one met first stays.
        if (date > latest) std::tie(last, latest) = std::pair(number, date);
    }
    return last;
}

void SavesData::OnSave(int profile) {
    profiles[profile].date = FormatDate(WallClock::LocalNow());
    SaveStore().SetString(DatesKey, ToJson(profiles));
}

void SavesData::OnDelete(int profile) {
    if (profiles.Remove(profile)) SaveStore().SetString(DatesKey, ToJson(profiles));
}

void KeysData::Data::Describe(Type<Data>& type) {
    type.Field("keys", &Data::keys);
}

KeysData::Data KeysData::GetCurrentKeys(int profile) {
    const auto stored = ReadStored(GetKey(profile), TypeOf<Data>()).As<Data>();
    return stored ? *stored : Data();
}

void KeysData::Update(int profile, const std::vector<std::string>& keys) {
    // Merges with the stored list and drops nothing: "a, b" updated with "b, c" becomes "a, b, c".
    // A record written by an earlier save thus stays known to `Delete`.
    Data data = GetCurrentKeys(profile);
    for (const std::string& key : keys) {
        if (std::ranges::find(data.keys, key) == data.keys.end()) data.keys.push_back(key);
    }
    SaveStore().SetString(GetKey(profile), ToJson(data));
}

void KeysData::Delete(int profile) {
    // The list is read before its own key is deleted, as it is what tells which records belong to
    // the profile.
    for (const std::string& key : GetCurrentKeys(profile).keys) SaveStore().DeleteKey(key);
    SaveStore().DeleteKey(GetKey(profile));
}

void ScenesData::Describe(Type<ScenesData>& type) {
    type.Field("mainScene", &ScenesData::mainScene).Field("additiveScenes", &ScenesData::additiveScenes);
}

const TypeInfo& ScenesData::GetSaveDataType() {
    return TypeOf<ScenesData>();
}

void ScenesData::Add(const std::string& name, LoadMode mode) {
    // Assigning a fresh value also empties `additiveScenes`, as a single load replaces what was
    // open.
    if (mode == LoadMode::Single) {
        *this = {name};
    } else {
        additiveScenes.push_back(name);
    }
}

void ScenesData::Remove(const std::string& name) {
    // Removes one entry at most, so a scene that was added twice under one name stays listed once.
    const auto found = std::ranges::find(additiveScenes, name);
    if (found != additiveScenes.end()) additiveScenes.erase(found);
}

AnyRecord ScenesData::GetSaveData() const {
    return AnyRecord::Of(*this);
}

void ScenesData::ResetData() {
    *this = {Scenes::Active()->Name()};
}

// This follows the loads as they happen, so it ends up as the record, less any scene that could not be
// loaded.
Routine ScenesData::OnLoad(ScenesData record) {
    // The main scene goes first, since a single load clears the additive list in `Add`. `record`
    // is a separate copy, so the loop is not disturbed while the loads change this object's own
    // lists.
    Scenes::Load(record.mainScene);
    co_yield NextFrame{};
    for (const std::string& name : record.additiveScenes) {
        Scenes::Load(name, LoadMode::Additive);
        co_yield NextFrame{};
    }
}

}  // namespace Tessarin::Core
