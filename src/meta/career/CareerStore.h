#pragma once

#include "meta/career/RankUnlockableData.h"
#include "meta/stores/BaseUnlockableData.h"
#include "scripting/services/EventDispatchManager.h"

/// What the stores of ranks and of desks share: each announces the entry of the level that has just been
/// reached, and has one entry equipped at a time.
template <std::derived_from<RankUnlockableData> T>
class CareerStore : public BaseUnlockableData<T> {
public:
    /// Set when an entry is announced. Scripts clear it once they have shown the entry.
    Tessarin::VariableProperty newRankUnlocked;
    std::string newRankEventName = "OnNewRankUnlocked";
    LocalizationTagId noMoneyPopupDescription;
    std::string noMoneyIconName;
    RewardedVideoName unlockRewardedVideoName = RewardedVideoName::DefaultRewardedVideo;

    static void Describe(Type<CareerStore>& type) {
        using S = CareerStore;
        type.template Base<BaseUnlockableData<T>>().Field("newRankUnlocked", &S::newRankUnlocked);
        type.Field("newRankEventName", &S::newRankEventName)
            .Field("noMoneyPopupDescription", &S::noMoneyPopupDescription);
        type.Field("noMoneyIconName", &S::noMoneyIconName)
            .Field("unlockRewardedVideoName", &S::unlockRewardedVideoName);
        type.Operation("SetCurrentUnlock", &S::SetCurrentUnlock).Operation("UnEquipAll", &S::UnEquipAll);
    }

    /// The entry that winning that day's level brings.
    std::shared_ptr<UnlockableData> GetUnlockableData(int dayToTest) override {
        return this->AtLevel(dayToTest + 1);
    }

    void SetCurrentUnlock() {
        newRankUnlocked.Set(true);
        Tessarin::EventDispatchManager::Instance()->Dispatch(newRankEventName, nullptr);
    }

    void UnEquipAll(Ref<SceneObject> invoker) {
        for (const auto& entry : std::vector(this->dataList())) entry->UnEquip(invoker);
    }

protected:
    static bool IsSet(const Tessarin::VariableProperty& flag) {
        return flag.Get().TryAs<bool>().value_or(false);
    }

    /// Answers whether the current level has an entry.
    bool AnnounceCurrentLevel() {
        const bool found = this->SetNextUnlock(
            [](const T& entry) { return entry.UnlockLevel() == LevelsManager::CurrentLevel(); });
        if (found) SetCurrentUnlock();
        return found;
    }

    /// Null if there is none.
    std::shared_ptr<T> LastUnlockedThat(const std::function<bool(const T&)>& qualifies) {
        const auto& all = this->dataList();
        const auto last = std::find_if(all.rbegin(), all.rend(), [&](const auto& entry) {
            return entry->Unlocked() && qualifies(*entry);
        });
        return last == all.rend() ? nullptr : *last;
    }

    void ChangeTo(const T& entry, Ref<SceneObject> invoker) {
        UnEquipAll(invoker);
        entry.AddItem();
        entry.Equip(invoker);
    }
};
