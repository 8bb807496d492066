/*
 * Works out the figures for the player's fleet on top of the shared store base: pay, counts of
 * units, the ad rule and the skins. The entries come from one resource, while counts and unlocked
 * skins are read through each entry from the preferences. The sums go through SumOverUnlocked.
 */
#include "meta/stores/DispatchData.h"

#include "foundation/utils/MathUtils.h"
#include "platform/content/Content.h"

using SkinType = DispatchUnlockableData::Skin::SkinType;

void DispatchData::SkinColor::Describe(Type<SkinColor>& type) {
    type.Field("skinType", &SkinColor::skinType).Field("color", &SkinColor::color);
}

void DispatchData::Describe(Type<DispatchData>& type) {
    using D = DispatchData;
    type.Base<BaseUnlockableData>()
        .Static("Instance", &D::Instance)
        .Field("accelerateUnlockPercent", &D::accelerateUnlockPercent);
    type.Field("freeAdUnitInterval", &D::freeAdUnitInterval).Field("skinColors", &D::skinColors);
    type.Property("AvailableUnits", &D::AvailableUnits).Property("DispatchesPerWeek", &D::DispatchesPerWeek);
    type.Operation("UnlockSkinForAllDispatches", &D::UnlockSkinForAllDispatches);
    type.Operation("SetCurrentDataWatchedVideoToTrue", &D::SetCurrentDataWatchedVideoToTrue);
}

Ref<DispatchData> DispatchData::Instance() {
    return Resources::Load<DispatchData>("Dispatch Data");
}

// The product is taken in 64 bits, as payment times quantity could overflow an int.
int DispatchData::WeekSalary() {
    return SumOverUnlocked(
        [](const DispatchUnlockableData& unit) { return int64_t{unit.payment} * unit.Quantity(); });
}

DispatchData::Entries DispatchData::AllUnlockedList() {
    Entries unlocked = BaseUnlockableData::AllUnlockedList();
    std::erase_if(unlocked, [](const Entry& unit) { return unit->name.empty(); });
    return unlocked;
}

void DispatchData::UpdateCurrentGameUnlockPercent() {
    BaseUnlockableData::UpdateCurrentGameUnlockPercent();
    const auto sinceLast = [&](int level) {
        return static_cast<float>(int64_t{level} - LastUnlocked().UnlockLevel());
    };
    const float withVideo = sinceLast(Current().unlockLevelWithRv);
    const float without = sinceLast(Current().unlockLevel);
    const float done = sinceLast(LevelsManager::CurrentLevel());
    // This is done / withVideo - done / without, in percent. With the last unlock at level 10, the
    // next at 20 or 15 with a video, and the player at 12, progress is 2/10 or 2/5, so a video
    // adds 20. A zero distance gives 0 and avoids the division.
    const float extra =
        withVideo == 0 || without == 0 ? 0 : (1 - withVideo / without) / withVideo * done * 100;
    // Caps the bonus so that it and the present progress, held as a fraction, stay within 100.
    const float left = 100 - 100 * currentUnlockPercent.Get().TryAs<float>().value_or(0);
    accelerateUnlockPercent.Set(Utils::MathUtils::RoundUp(Clamp(extra, 0.0f, left), 5));
}

int DispatchData::AvailableUnits() {
    return SumOverUnlocked(std::mem_fn(&DispatchUnlockableData::Quantity));
}

int DispatchData::TotalDispatches() {
    return SumOverUnlocked(std::mem_fn(&DispatchUnlockableData::Dispatches));
}

bool DispatchData::ShouldUseAdForUnitBuy() {
    // With an interval of 3, owning 6 units gives true and 7 gives false. An interval of 0 skips
    // the modulo and is true only when no unit is owned.
    return (freeAdUnitInterval == 0 ? AvailableUnits() : AvailableUnits() % freeAdUnitInterval) == 0;
}

DispatchData::Entry DispatchData::GetDispatchData(const std::string& dispatchName) {
    const auto found = std::ranges::find(dataList(), dispatchName, &UnlockableData::name);
    return found == dataList().end() ? nullptr : *found;
}

void DispatchData::UnlockSkinForAllDispatches(SkinType skinType) {
    // Walks a copy of the list, so a handler of OnSkinChanged that alters the store's list does
    // not disturb the loop.
    for (const Entry& unit : Entries(dataList())) {
        // Must come before SetSkin, which ignores a skin that is still locked.
        if (const auto* skin = unit->GetSkin(skinType)) skin->ForceUnlock();
        unit->SetSkin(skinType);
    }
}

bool DispatchData::AreAllSkinsForColorUnlocked(SkinType skinType) {
    return std::ranges::all_of(dataList(), [&](const Entry& unit) {
        return !unit->GetSkin(skinType) || unit->GetSkin(skinType)->Unlocked();
    });
}
