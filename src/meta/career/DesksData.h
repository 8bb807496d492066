#pragma once

#include "meta/career/CareerStore.h"

/// Equipped on the desk object, not on the player.
struct DeskUnlockableData final : RankUnlockableData {
    static void Describe(Type<DeskUnlockableData>& type) { type.Base<RankUnlockableData>(); }

    Ref<SceneObject> EquipOnSceneObject() const override;
    std::string NoMoneyIconName() const override;
    ::RewardedVideoName RewardedVideoName() const override;
    LocalizationTagId NoMoneyDescription() const override;
};

/// The officer's desks. A new one is only announced: unlocking it is the player's choice.
class DesksData final : public CareerStore<DeskUnlockableData> {
public:
    using DeskUnlockableData = ::DeskUnlockableData;

    Tessarin::VariableProperty deskUpgradesEnabled;
    /// Holds the desk object.
    Tessarin::VariableProperty deskInvokerSceneObject;

    static void Describe(Type<DesksData>& type);
    static Ref<DesksData> Instance();

    Ref<SceneObject> Desk() const { return deskInvokerSceneObject.GetSceneObject(nullptr); }
    /// While a new desk is being shown, those of the last two levels are passed over. Null if there is none.
    Entry GetLastUnlockableData();

    void CheckUnlock() override;
    void UnlockCurrentItem(Callback<bool> success = {}) { Current().Unlock(std::move(success)); }
    /// Equips whatever the unlock's outcome, so it is no way to sell a desk.
    void EquipCurrentItem(Callback<bool> success = {});
    void EquipLastUnlockedItem();
    /// The same, but only if the desk object has none.
    void CheckIfShouldUseDefaultDesk();
};
