#pragma once

#include "meta/stores/UnlockableData.h"

/// A type of vehicle. Once it is unlocked the player owns one, and can buy more.
struct DispatchUnlockableData final : UnlockableData {
    /// How a unit, a skin, a rank or a desk is had.
    NESTED_ENUM(UnlockType, Money, RewardedVideo, Level, LevelMoney, LevelRewardedVideo);
    NESTED_ENUM(DispatchTypeEnum, Ground, Air);

    struct Skin {
        NESTED_ENUM(SkinType, Default, Black, Hippie, Pink, Locked);

        static void Describe(Type<Skin>& type);

        void SetParentData(const DispatchUnlockableData& parent) { _parentData = &parent; }

        /// One that costs no money always is.
        bool Unlocked() const;
        void SetUnlocked(int value) const;
        void ForceUnlock() const { SetUnlocked(1); }

        /// `granted` runs when it is unlocked, even by a reward that comes after `success` has heard false.
        void Unlock(Callback<bool> success = {}, Callback<> granted = {}) const;

        int cost = 0;
        SkinType skinType = SkinType::Default;
        /// `Money` or `RewardedVideo`.
        UnlockType unlockType = UnlockType::Money;

    private:
        std::string Key() const;

        /// Its unit, which lives as long as the store: set each time the unit is read.
        const DispatchUnlockableData* _parentData = nullptr;
    };

    static void Describe(Type<DispatchUnlockableData>& type);

    int UnlockLevel() const override { return WatchedVideo() ? unlockLevelWithRv : unlockLevel; }
    int NormalUnlockLevel() const { return unlockLevel; }
    int AccelerateUnlockLevel() const { return unlockLevelWithRv; }
    /// Of the next one.
    int Cost() const override;

    int Quantity() const;
    void SetQuantity(int quantity) const;
    void IncreaseQuantity() const { SetQuantity(TruncateToInt(Quantity() + 1.0)); }
    int Dispatches() const;
    void SetDispatches(int dispatches) const;

    /// Also when a video would not bring it any nearer.
    bool WatchedVideo() const;
    void SetWatchedVideoToTrue() const;

    const Skin& CurrentSkin() const;
    void SetCurrentSkin(const Skin& skin) const;
    /// Null if it has no such skin.
    const Skin* GetSkin(Skin::SkinType type) const;
    /// Only one that it has and that is unlocked.
    void SetSkin(Skin::SkinType type) const;
    /// The skin becomes the current one if it is unlocked.
    void UnlockSkin(Skin::SkinType type, Callback<bool> success = {}) const;

    Ref<SceneObject> SpawnTemplate() const;
    Ref<SceneObject> SpawnTemplate(Ref<SceneObject> parent) const;

    Event<Skin> OnSkinChanged;
    /// Its unlock level once a video was watched for it.
    int unlockLevelWithRv = 0;
    /// Among the resources.
    std::string templatePath;
    DispatchTypeEnum dispatchType = DispatchTypeEnum::Ground;
    Ref<Sprite> mapSprite;
    /// At least one.
    std::vector<Skin> skins;

private:
    std::string Key(std::string_view what) const { return fmt::format("{}-{}", name, what); }
};
