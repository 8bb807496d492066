/*
 * Keeps the player's desks: it picks the unlocked desk to use and equips it on the object that
 * Desk() returns. Desk entries take their popup texts, icon and video name from the shared
 * DesksData resource, so these are set once for all desks.
 */
#include "meta/career/DesksData.h"

#include "inventory/InventoryManager.h"
#include "platform/content/Content.h"

Ref<SceneObject> DeskUnlockableData::EquipOnSceneObject() const {
    return DesksData::Instance()->Desk();
}

std::string DeskUnlockableData::NoMoneyIconName() const {
    return DesksData::Instance()->noMoneyIconName;
}

RewardedVideoName DeskUnlockableData::RewardedVideoName() const {
    return DesksData::Instance()->unlockRewardedVideoName;
}

LocalizationTagId DeskUnlockableData::NoMoneyDescription() const {
    return DesksData::Instance()->noMoneyPopupDescription;
}

void DesksData::Describe(Type<DesksData>& type) {
    using D = DesksData;
    type.Base<CareerStore>()
        .Static("Instance", &D::Instance)
        .Field("deskUpgradesEnabled", &D::deskUpgradesEnabled);
    type.Field("deskInvokerSceneObject", &D::deskInvokerSceneObject);
    type.Operation("UnlockCurrentItem", [](D& desks) { desks.UnlockCurrentItem(); });
    type.Operation("EquipCurrentItem", [](D& desks) { desks.EquipCurrentItem(); });
    type.Operation("EquipLastUnlockedItem", &D::EquipLastUnlockedItem)
        .Operation("CheckIfShouldUseDefaultDesk", &D::CheckIfShouldUseDefaultDesk);
}

Ref<DesksData> DesksData::Instance() {
    return Resources::Load<DesksData>("Desk Data");
}

DesksData::Entry DesksData::GetLastUnlockableData() {
    // While a new rank is waiting to be shown, recent desks are held back. At level 5 only desks
    // with an unlock level below 4 qualify; once the flag is cleared, every unlocked desk does.
    // The last match in list order wins.
    return LastUnlockedThat([showing = IsSet(newRankUnlocked)](const DeskUnlockableData& desk) {
        return !showing || desk.UnlockLevel() < LevelsManager::CurrentLevel() - 1;
    });
}

void DesksData::CheckUnlock() {
    if (IsSet(deskUpgradesEnabled)) AnnounceCurrentLevel();
}

void DesksData::EquipCurrentItem(Callback<bool> success) {
    // Clearing every desk first keeps to the rule that one entry is equipped at a time.
    UnEquipAll(Desk());
    UnlockCurrentItem(std::move(success));
    Current().Equip(Desk());
}

void DesksData::EquipLastUnlockedItem() {
    if (const Entry desk = GetLastUnlockableData()) ChangeTo(*desk, Desk());
}

void DesksData::CheckIfShouldUseDefaultDesk() {
    const Entry desk = GetLastUnlockableData();
    // A desk is put on only if nothing of its item types is equipped yet, so an existing choice is
    // kept.
    if (desk && !Tessarin::Inventory::InventoryManager::Instance()->HasEquipedTypes(
                    Desk(), desk->item.item->itemTypes))
        ChangeTo(*desk, Desk());
}
