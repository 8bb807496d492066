#pragma once

#include "inventory/items/Item.h"
#include "meta/stores/DispatchUnlockableData.h"
#include "scripting/targets/TargetSceneObject.h"

/// A rank: an item of the inventory, its uniform, that is unlocked and then equipped on the player.
struct RankUnlockableData : UnlockableData {
    static void Describe(Type<RankUnlockableData>& type);

    bool Unlocked() const override;
    void SetUnlocked(int value) override;
    /// The invoker for `equipOnto` when none is given.
    virtual Ref<SceneObject> EquipOnSceneObject() const;
    virtual bool IsEquipped() const;
    virtual std::string NoMoneyIconName() const;
    virtual ::RewardedVideoName RewardedVideoName() const;
    virtual LocalizationTagId NoMoneyDescription() const;

    DispatchUnlockableData::UnlockType UnlockType() const { return unlockType; }
    const Tessarin::Inventory::ItemHolder& Item() const { return item; }
    int ItemType() const { return itemType; }

    /// What stands between the player and it now: `Level`, `Money` or `RewardedVideo`.
    DispatchUnlockableData::UnlockType Requirement() const;
    /// `success` hears once how it ended.
    void Unlock(Callback<bool> success = {});

    // These save the profile, all but the last.
    void AddItem() const;
    void Equip() const { Equip(EquipOnSceneObject()); }
    void Equip(Ref<SceneObject> invoker) const;
    void UnEquip(Ref<SceneObject> invoker) const;

    Tessarin::Inventory::ItemHolder item;
    Tessarin::TargetSceneObject equipOnto{Tessarin::TargetSceneObject::Target::Player};
    /// The equipment slot.
    int itemType = 0;
    DispatchUnlockableData::UnlockType unlockType = DispatchUnlockableData::UnlockType::RewardedVideo;
    /// Counts as bought.
    bool defaultUnlocked = false;
};
