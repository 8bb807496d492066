/*
 * Derives the officer's salary and title from the level reached, and hands out and equips the
 * uniforms. Salary, title and the last-rank equip all go through GetLastUnlockableData(), so they
 * agree on which rank counts.
 */
#include "meta/career/RankingData.h"

#include "platform/content/Content.h"

namespace {

constexpr int SalaryWithoutRank = 500;

}  // namespace

void RankingData::Describe(Type<RankingData>& type) {
    using R = RankingData;
    type.Base<CareerStore>()
        .Static("Instance", &R::Instance)
        .Field("defaultRankLocalizationTag", &R::defaultRankLocalizationTag);
    type.Property("CurrentRankName", &R::CurrentRankName);
    type.Operation("EquipCurrentRankItem", &R::EquipCurrentRankItem)
        .Operation("EquipLastUnlockedRank", &R::EquipLastUnlockedRank);
}

Ref<RankingData> RankingData::Instance() {
    return Resources::Load<RankingData>("Ranking Data");
}

RankingData::Entry RankingData::GetLastUnlockableData() {
    return LastUnlockedThat([](const RankUnlockableData& rank) {
        // A Level rank set at level 5 fails the test on level 5 (5 < 5) and passes from level 6.
        return rank.unlockType == DispatchUnlockableData::UnlockType::Level &&
               rank.UnlockLevel() < LevelsManager::CurrentLevel();
    });
}

int RankingData::WeekSalary() {
    const Entry rank = GetLastUnlockableData();
    return rank ? rank->payment : SalaryWithoutRank;
}

std::string RankingData::CurrentRankName() {
    const Entry rank = GetLastUnlockableData();
    return rank ? rank->LocalizedName() : defaultRankLocalizationTag.LocalizedText();
}

void RankingData::CheckUnlock() {
    // The uniform is added after a successful announcement, so a level that announces nothing adds
    // nothing.
    if (AnnounceCurrentLevel()) Current().AddItem();
}

void RankingData::EquipCurrentRankItem() {
    if (!IsSet(newRankUnlocked)) return;
    // Uniforms come off first, or this would also remove the new one.
    UnEquipAll(nullptr);
    Current().Equip(nullptr);
}

void RankingData::EquipLastUnlockedRank(Ref<SceneObject> invoker) {
    if (const Entry rank = GetLastUnlockableData()) ChangeTo(*rank, invoker);
}
