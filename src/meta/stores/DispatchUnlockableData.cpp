/*
 * Keeps the player's state for one vehicle type and its skins: quantity, dispatches, watched video
 * and current skin. The fields are fixed content; the state lives in the preferences under keys
 * that begin with the unit's name, which is why these setters can be const. A skin builds its key
 * through a pointer to its unit, so that pointer must be set before the skin is asked anything
 * about its lock. Unlocking goes through an ad or a Purchase, and only then can the skin become
 * the current one.
 */
#include "meta/stores/DispatchUnlockableData.h"

#include "foundation/Constants.h"
#include "foundation/kit/SpawnableRef.h"
#include "platform/storage/Preferences.h"

namespace Keys = Constants::UserKeys;
using Skin = DispatchUnlockableData::Skin;
using SkinType = Skin::SkinType;
using UnlockType = DispatchUnlockableData::UnlockType;

void Skin::Describe(Type<Skin>& type) {
    type.Field("cost", &Skin::cost).Field("skinType", &Skin::skinType).Field("unlockType", &Skin::unlockType);
}

// The unit's name is part of the key, so the same skin type is unlocked separately for each unit
// name. Renaming a unit loses what was stored for it.
std::string Skin::Key() const {
    if (!_parentData) throw Error("a {} skin belongs to no unit", EnumName(skinType));
    return fmt::format("{0}-{1}-{2}", _parentData->name, EnumName(skinType), Keys::Unlocked);
}

bool Skin::Unlocked() const {
    // The key is built first, so even a free skin throws if it has no unit. A cost of 0 does not
    // open a skin that is had for a video.
    return Preferences::GetInt(Key()) == 1 || (cost == 0 && unlockType == UnlockType::Money);
}

void Skin::SetUnlocked(int value) const {
    Preferences::SetInt(Key(), value);
}

void Skin::Unlock(Callback<bool> success, Callback<> granted) const {
    // The callback holds its own copy of the skin, since it may run after this call has returned.
    // The copy still points to the unit, which must outlive it.
    const auto grant = Callback<>::Unowned([skin = *this, granted] {
        // The unlock is stored before `granted` runs, because UnlockSkin passes a callback that
        // selects the skin only if it is unlocked.
        skin.ForceUnlock();
        granted();
    });
    if (unlockType == UnlockType::RewardedVideo)
        return AdsManager::WatchRewarded(RewardedVideoName::Unlock_Skin, grant, std::move(success));
    if (unlockType != UnlockType::Money)
        throw Error("\"unlockType\" is out of range for a skin: {}", EnumName(unlockType));
    Purchase{cost, grant, "skins.addskinfree.text", "SkinsIcon", RewardedVideoName::Unlock_Skin}.Buy(
        std::move(success));
}

void DispatchUnlockableData::Describe(Type<DispatchUnlockableData>& type) {
    using D = DispatchUnlockableData;
    type.Base<UnlockableData>()
        .Field("unlockLevelWithRv", &D::unlockLevelWithRv)
        .Field("templatePath", &D::templatePath);
    type.Field("dispatchType", &D::dispatchType).Field("mapSprite", &D::mapSprite).Field("skins", &D::skins);
    type.AfterRead([](D& unit) {
        // A copy of the unit made later has skins that still point to this one.
        for (Skin& skin : unit.skins) skin.SetParentData(unit);
    });
}

int DispatchUnlockableData::Cost() const {
    // With a base cost of 100, an increase of 50 and 3 units owned, the next costs 100 + 50 * 2 =
    // 200. Working in double keeps the product from overflowing an int.
    return TruncateToInt(BaseCost() + static_cast<double>(CostIncrease()) * (Quantity() - 1));
}

int DispatchUnlockableData::Quantity() const {
    // A missing count reads as 1 and a stored one below 1 is raised to it, so Cost never
    // multiplies by a negative number.
    return std::max(Preferences::GetInt(Key(Keys::Quantity), 1), 1);
}

void DispatchUnlockableData::SetQuantity(int quantity) const {
    Preferences::SetInt(Key(Keys::Quantity), quantity);
}

int DispatchUnlockableData::Dispatches() const {
    return Preferences::GetInt(Key(Keys::Dispatches));
}

void DispatchUnlockableData::SetDispatches(int dispatches) const {
    Preferences::SetInt(Key(Keys::Dispatches), dispatches);
}

bool DispatchUnlockableData::WatchedVideo() const {
    return Preferences::HasKey(Key(Keys::WatchedRV)) || unlockLevel == unlockLevelWithRv;
}

void DispatchUnlockableData::SetWatchedVideoToTrue() const {
    // It is the key that counts, not its value.
    Preferences::SetInt(Key(Keys::WatchedRV), 0);
}

const Skin& DispatchUnlockableData::CurrentSkin() const {
    if (skins.empty()) throw Error("the unit \"{}\" has no skins", name);
    std::optional<SkinType> type;
    const bool read = Preferences::ReadText(Key(Keys::Skin), [&](const std::string& stored) {
        // Throwing rejects the stored text, and `type` is then left empty.
        type = ParseEnum<SkinType>(stored);
        if (!type) throw Error("\"{}\" is no skin", stored);
    });
    // Neither copy names a skin, which was reported.
    if (!read && Preferences::HasKey(Key(Keys::Skin))) Preferences::DeleteKey(Key(Keys::Skin));
    // Falls back from the stored skin to Default, then to the first in the list. The check for an
    // empty list above keeps front() valid.
    const Skin* skin = GetSkin(type.value_or(SkinType::Default));
    return skin ? *skin : skins.front();
}

void DispatchUnlockableData::SetCurrentSkin(const Skin& skin) const {
    // Stored before the event, so a handler that calls CurrentSkin gets the new one.
    Preferences::SetString(Key(Keys::Skin), EnumName(skin.skinType));
    OnSkinChanged.Raise(skin);
}

const Skin* DispatchUnlockableData::GetSkin(SkinType type) const {
    const auto found = std::ranges::find(skins, type, &Skin::skinType);
    return found == skins.end() ? nullptr : &*found;
}

void DispatchUnlockableData::SetSkin(SkinType type) const {
    if (const Skin* skin = GetSkin(type); skin && skin->Unlocked()) SetCurrentSkin(*skin);
}

void DispatchUnlockableData::UnlockSkin(SkinType type, Callback<bool> success) const {
    const Skin* skin = GetSkin(type);
    if (!skin) return success(false);
    // The store's entries last as long as the run.
    skin->Unlock(std::move(success), Callback<>::Unowned([this, type] { SetSkin(type); }));
}

Ref<SceneObject> DispatchUnlockableData::SpawnTemplate() const {
    Log::Info("Instantiating Prefab");
    return Utils::SpawnableRef{templatePath}.SpawnFromResources();
}

Ref<SceneObject> DispatchUnlockableData::SpawnTemplate(Ref<SceneObject> parent) const {
    Log::Info("Instantiating Prefab");
    return Utils::SpawnableRef{templatePath}.SpawnFromResources(parent);
}
