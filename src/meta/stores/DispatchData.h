#pragma once

#include "meta/stores/BaseUnlockableData.h"
#include "meta/stores/DispatchUnlockableData.h"

/// The player's fleet.
class DispatchData final : public BaseUnlockableData<DispatchUnlockableData> {
public:
    using DispatchUnlockableData = ::DispatchUnlockableData;

    /// A swatch of the garage.
    struct SkinColor {
        static void Describe(Type<SkinColor>& type);

        DispatchUnlockableData::Skin::SkinType skinType = DispatchUnlockableData::Skin::SkinType::Default;
        Color color = Color::White();
    };

    /// Receives what a video would add to the progress, in whole percent.
    Tessarin::VariableProperty accelerateUnlockPercent;
    /// Every so many units, the next is had for a video.
    int freeAdUnitInterval = 0;
    std::vector<SkinColor> skinColors;

    static void Describe(Type<DispatchData>& type);
    static Ref<DispatchData> Instance();

    int WeekSalary() override;
    Entries AllUnlockedList() override;
    /// The unit that winning that day's level unlocks.
    std::shared_ptr<UnlockableData> GetUnlockableData(int dayToTest) override {
        return AtLevel(dayToTest + 1);
    }
    void UpdateCurrentGameUnlockPercent() override;

    int AvailableUnits();
    int DispatchesPerWeek() { return TruncateToInt(3.0 * AvailableUnits() + 7); }
    int TotalDispatches();
    bool ShouldUseAdForUnitBuy();
    /// Null if there is no such unit.
    Entry GetDispatchData(const std::string& dispatchName);

    // A unit that has no such skin is passed over.
    void UnlockSkinForAllDispatches(DispatchUnlockableData::Skin::SkinType skinType);
    bool AreAllSkinsForColorUnlocked(DispatchUnlockableData::Skin::SkinType skinType);

    void SetCurrentDataWatchedVideoToTrue() { Current().SetWatchedVideoToTrue(); }
    bool GetCurrentDataWatchedVideo() { return Current().WatchedVideo(); }
};
