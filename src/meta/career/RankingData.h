#pragma once

#include "meta/career/CareerStore.h"

/// The officer's ranks. The one that sets the salary and the title is the last that was reached by level
/// alone, whichever uniform is worn.
class RankingData final : public CareerStore<RankUnlockableData> {
public:
    using RankUnlockableData = ::RankUnlockableData;

    /// The title before any rank counts.
    LocalizationTagId defaultRankLocalizationTag;

    static void Describe(Type<RankingData>& type);
    static Ref<RankingData> Instance();

    /// A rank counts from the level after its own. Null before the first.
    Entry GetLastUnlockableData();
    int WeekSalary() override;
    std::string CurrentRankName();

    /// Also hands over the rank's uniform, whatever its unlock type.
    void CheckUnlock() override;
    /// Only while a new rank is being shown.
    void EquipCurrentRankItem();
    void EquipLastUnlockedRank(Ref<SceneObject> invoker);
};
