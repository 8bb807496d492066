/*
 * Keeps the hired officers, their pay and the price of the next purchase. Instance loads the
 * resource and then LoadData fills the list from the preferences, where the count, the purchase
 * level and each officer's record have separate keys. Records are numbered from 0 without gaps, so
 * the count alone tells LoadData which keys to read. AddNew and Upgrade change an officer in
 * memory, save it and then raise the level on which Cost depends.
 */
#include "meta/stores/OfficeIdleData.h"

#include "foundation/Constants.h"
#include "platform/content/Content.h"
#include "platform/content/Records.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"

namespace {

namespace Keys = Constants::UserKeys;

/// Far more than any office seats: a stored count above it is damage.
constexpr int MostOfficers = 100;

PerRun<Ref<OfficeIdleData>> instance;

// The result serves both as the preference key and as the officer's name, and Load relies on the
// two being equal.
std::string KeyOf(int officerNumber) {
    return fmt::format("{0}{1}", Keys::OfficersIdleOffice, officerNumber);
}

int Next(int count) {
    // Adds in double, as count + 1 would overflow at the greatest int.
    return TruncateToInt(count + 1.0);
}

}  // namespace

OfficeIdleUnlockableData::OfficeIdleUnlockableData(int officerNumber)
    : addedAtLevel(LevelsManager::CurrentLevel()), isFemale(Random().Range(0, 2) == 0) {
    name = KeyOf(officerNumber);
}

void OfficeIdleUnlockableData::Describe(Type<OfficeIdleUnlockableData>& type) {
    using O = OfficeIdleUnlockableData;
    type.Base<UnlockableData>().Field("deskLevel", &O::deskLevel).Field("rankLevel", &O::rankLevel);
    type.Field("addedAtLevel", &O::addedAtLevel).Field("isFemale", &O::isFemale);
}

OfficeIdleUnlockableData OfficeIdleUnlockableData::Load(int officerNumber) {
    const std::string key = KeyOf(officerNumber);
    std::optional<OfficeIdleUnlockableData> officer;
    // One that cannot be read is reported by the store, which tries the spare copy first.
    Preferences::ReadText(key, [&](const std::string& text) {
        auto read = FromJson<OfficeIdleUnlockableData>(text);
        // A record under the wrong key or with a negative level is refused by the throw. `officer`
        // is set only after this check, so refused data never gets out.
        if (read.name != key || read.deskLevel < 0 || read.rankLevel < 0)
            throw ContentError("it is not this officer's record");
        officer = std::move(read);
    });
    if (officer) return *officer;
    if (!Preferences::HasKey(key))
        Log::Warning("The stored record \"{}\" is missing; a new officer takes the desk", key);
    const OfficeIdleUnlockableData fresh(officerNumber);
    // Saved at once, so that the next load finds the same officer instead of drawing a new one at
    // random.
    fresh.Save();
    return fresh;
}

void OfficeIdleUnlockableData::Save() const {
    Preferences::SetString(name, ToJson(*this));
}

void OfficeIdleUnlockableData::Upgrade() {
    deskLevel = Next(deskLevel);
    rankLevel = Next(rankLevel);
    OnUpgraded.Raise();
}

void OfficeIdleData::Describe(Type<OfficeIdleData>& type) {
    using O = OfficeIdleData;
    type.Base<BaseUnlockableData>()
        .Static("Instance", &O::Instance)
        .Field("baseCost", &O::baseCost)
        .Field("costIncrease", &O::costIncrease);
    type.Field("baseSalary", &O::baseSalary)
        .Field("rankBaseSalary", &O::rankBaseSalary)
        .Field("deskBaseSalary", &O::deskBaseSalary);
    type.Property("AvailableUnits", &O::AvailableUnits).Property("Cost", &O::Cost);
}

Ref<OfficeIdleData> OfficeIdleData::Instance() {
    // Loaded on the first call and kept. If the resource was not found, the next call tries again.
    if (!*instance) {
        *instance = Resources::Load<OfficeIdleData>("Office Idle Data");
        if (*instance) (*instance)->LoadData();
    }
    return *instance;
}

int OfficeIdleData::WeekSalary() {
    // Every officer who was hired is paid, whatever the level counter says.
    double sum = 0;
    for (const Entry& officer : officers) {
        // With the default salaries, an officer with desk level 2 and rank level 1 earns 100 + 50
        // * 2 + 50 * 1 = 250.
        sum += baseSalary + static_cast<double>(deskBaseSalary) * officer->deskLevel +
               static_cast<double>(rankBaseSalary) * officer->rankLevel;
    }
    return TruncateToInt(sum);
}

int OfficeIdleData::Level() {
    return std::max(Preferences::GetInt(Keys::OfficeLevel), 0);
}

void OfficeIdleData::SetLevel(int level) {
    Preferences::SetInt(Keys::OfficeLevel, level);
}

int OfficeIdleData::ItemsQty() {
    // The clamp also bounds the loop in LoadData, which makes an officer for each number below
    // this count.
    return std::clamp(Preferences::GetInt(Keys::IdleOfficeItemsQty), 0, MostOfficers);
}

void OfficeIdleData::SetItemsQty(int quantity) {
    Preferences::SetInt(Keys::IdleOfficeItemsQty, quantity);
}

int OfficeIdleData::Cost() const {
    // With a base cost of 100 and an increase of 20, the purchases cost 0, 120, 140 and so on,
    // because the level is already 1 at the second.
    return Level() == 0 ? 0 : TruncateToInt(baseCost + static_cast<double>(Level()) * costIncrease);
}

void OfficeIdleData::LoadData() {
    // Without this a second load would append the same officers again.
    officers.clear();
    for (int number = 0; number < ItemsQty(); ++number)
        officers.push_back(
            std::make_shared<OfficeIdleUnlockableData>(OfficeIdleUnlockableData::Load(number)));
}

void OfficeIdleData::SaveData() const {
    for (const Entry& officer : officers) officer->Save();
}

OfficeIdleData::Entry OfficeIdleData::AddNew() {
    // The number is taken before the list grows, so the first officer gets 0 and the next gets 1.
    const Entry officer = officers.emplace_back(std::make_shared<OfficeIdleUnlockableData>(AvailableUnits()));
    SetItemsQty(AvailableUnits());
    officer->Save();
    SetLevel(Next(Level()));
    return officer;
}

void OfficeIdleData::Upgrade() {
    // min_element on an empty list returns its end, which must not be dereferenced.
    if (officers.empty()) throw Error("there is no officer to upgrade");
    // Desk levels of 2, 1, 1 pick the second officer, so upgrades even out the desks.
    const Entry officer = *std::ranges::min_element(officers, {}, &OfficeIdleUnlockableData::deskLevel);
    officer->Upgrade();
    officer->Save();
    // Hires and upgrades raise the same counter, so either one makes the next purchase dearer.
    SetLevel(Next(Level()));
}
