/*
 * Works out what still bars an entry, opens it by level, money or rewarded video, and passes its
 * item to the inventory. Requirement() combines the unlock type with the base class's level test,
 * and both Unlocked() and Unlock() branch on its answer. A bought entry is remembered in
 * Preferences under its name, while the item itself goes through InventoryManager and the saved
 * profile. Icons, texts and ad placement come from virtual methods, so a derived type can change
 * the offer without touching the purchase.
 */
#include "meta/career/RankUnlockableData.h"

#include "inventory/InventoryManager.h"
#include "meta/career/RankingData.h"
#include "platform/storage/Preferences.h"
#include "scripting/core/Hooks.h"
#include "scripting/saves/SaveLoadManager.h"

using Tessarin::Inventory::InventoryManager;

namespace {

void SaveProfile() {
    Tessarin::SaveLoadManager::Instance()->Save(Tessarin::SaveLoadManager::ActiveProfile());
}

}  // namespace

void RankUnlockableData::Describe(Type<RankUnlockableData>& type) {
    using R = RankUnlockableData;
    type.Base<UnlockableData>().Field("item", &R::item).Field("equipOnto", &R::equipOnto);
    type.Field("itemType", &R::itemType)
        .Field("unlockType", &R::unlockType)
        .Field("defaultUnlocked", &R::defaultUnlocked);
}

DispatchUnlockableData::UnlockType RankUnlockableData::Requirement() const {
    using enum DispatchUnlockableData::UnlockType;
    // The qualified call matters: the override of Unlocked() asks Requirement() itself, so a
    // virtual call here would never return.
    const bool reached = UnlockableData::Unlocked();
    switch (unlockType) {
        case Money:
        case RewardedVideo:
        case Level: return unlockType;
        // The two-step types change their answer: Level until the level is reached, then Money
        // here or RewardedVideo below.
        case LevelMoney: return reached ? Money : Level;
        case LevelRewardedVideo: return reached ? RewardedVideo : Level;
    }
    throw Error("\"unlockType\" is out of range: {}", EnumName(unlockType));
}

bool RankUnlockableData::Unlocked() const {
    // A two-step entry below its level stops here, so it stays locked even with defaultUnlocked
    // set or a stored 1.
    if (Requirement() == DispatchUnlockableData::UnlockType::Level) return UnlockableData::Unlocked();
    return defaultUnlocked || Preferences::GetInt(name) == 1;
}

// Unlocked() accepts 1 and no other value. The key is the bare name, so renaming an entry loses
// its purchase.
void RankUnlockableData::SetUnlocked(int value) {
    Preferences::SetInt(name, value);
}

void RankUnlockableData::Unlock(Callback<bool> success) {
    const auto requirement = Requirement();
    // A level cannot be bought, so the callback just hears the present state.
    if (requirement == DispatchUnlockableData::UnlockType::Level) return success(Unlocked());
    // The store's entries last as long as the run.
    const auto grant = Callback<>::Unowned([this] {
        SetUnlocked(1);
        AddItem();
    });
    if (requirement == DispatchUnlockableData::UnlockType::RewardedVideo)
        return AdsManager::WatchRewarded(RewardedVideoName(), grant, std::move(success));
    // The no-money offer has this placement for desks too.
    Purchase{Cost(), grant, NoMoneyDescription().tagId, NoMoneyIconName(), ::RewardedVideoName::Outfit_Unlock}
        .Buy(std::move(success));
}

Ref<SceneObject> RankUnlockableData::EquipOnSceneObject() const {
    return Tessarin::HookPlayer::Marked();
}

std::string RankUnlockableData::NoMoneyIconName() const {
    return RankingData::Instance()->noMoneyIconName;
}

RewardedVideoName RankUnlockableData::RewardedVideoName() const {
    return RankingData::Instance()->unlockRewardedVideoName;
}

LocalizationTagId RankUnlockableData::NoMoneyDescription() const {
    return RankingData::Instance()->noMoneyPopupDescription;
}

bool RankUnlockableData::IsEquipped() const {
    return InventoryManager::Instance()->HasEquiped(equipOnto.GetSceneObject(EquipOnSceneObject()),
                                                    item.Id()) == 1;
}

void RankUnlockableData::AddItem() const {
    InventoryManager::Instance()->AddItemToInventory(item.Id(), 1);
    SaveProfile();
}

void RankUnlockableData::Equip(Ref<SceneObject> invoker) const {
    InventoryManager::Instance()->Equip(equipOnto.GetSceneObject(invoker), item.Id(), itemType);
    SaveProfile();
}

void RankUnlockableData::UnEquip(Ref<SceneObject> invoker) const {
    // The change reaches the profile with a later save, such as the one Equip() makes when items
    // are swapped.
    InventoryManager::Instance()->Unequip(equipOnto.GetSceneObject(invoker), item.Id());
}
