#pragma once

#include "foundation/localization/LocalizationData.h"
#include "platform/render/Texture2D.h"
#include "services/adverts/AdsManager.h"

/// The base of a store's entries. What the player has done with one is kept in the preferences, under its
/// name.
struct UnlockableData {
    static void Describe(Type<UnlockableData>& type);
    virtual ~UnlockableData() = default;

    virtual bool Unlocked() const;
    virtual void SetUnlocked(int /*value*/) {}
    virtual int UnlockLevel() const { return unlockLevel; }
    virtual int BaseCost() const { return baseCost; }
    virtual int Cost() const { return BaseCost(); }
    virtual int CostIncrease() const { return costIncrease; }

    std::string LocalizedName() const { return nameTag.LocalizedText(); }

    std::string name;
    LocalizationTagId nameTag;
    /// Its share of the weekly salary.
    int payment = 0;
    Ref<Sprite> sprite;
    int unlockLevel = 0;
    int baseCost = 0;
    int costIncrease = 0;
};

/// Takes the price and grants; with too little money, offers the same for a video, with the localised texts
/// of these tags. `success` hears once how it ended.
struct Purchase {
    void Buy(Callback<bool> success) const;
    void OfferForVideo(Callback<bool> success) const;

    int price = 0;
    Callback<> grant;
    std::string descriptionTag;
    std::string iconName;
    RewardedVideoName placement = RewardedVideoName::DefaultRewardedVideo;
};
