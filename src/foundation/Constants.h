/*
 * Gathers the fixed strings, numbers and colours that separate parts of the program have to agree
 * on, grouped in one namespace per use. The strings are keys and tags that are matched by their
 * text, so the value matters and the constant's name does not. Spans of time are whole seconds,
 * and the colours are worked out at compile time from hex codes.
 */
#pragma once

#include <cstdint>

#include "platform/core/Color.h"

namespace Constants {

/// Keys of the preferences.
namespace UserKeys {
// These are plain character pointers, so == between two of them compares addresses and not text. A
// changed string no longer finds what was saved under the old one.
inline constexpr auto SuspendTime = "SuspendTime";
inline constexpr auto FirstSessionDate = "FirstSessionDate";
inline constexpr auto DayStart = "DayStart";
inline constexpr auto UserLanguage = "UserLanguage";
inline constexpr auto moneyKey = "Money";
inline constexpr auto TotalRevenue = "TotalRevenue";
inline constexpr auto OfficeLevel = "OfficeLevel";
// Ends in a hyphen, unlike the other keys here. The hyphen is part of the key.
inline constexpr auto OfficersIdleOffice = "Officer-";
inline constexpr auto IdleOfficeItemsQty = "IdleOfficeItemsQty";
inline constexpr auto Unlocked = "Unlocked";
inline constexpr auto SOSCounter = "SOSCounter";
inline constexpr auto Skin = "Skin";
inline constexpr auto WatchedRV = "WatchedRV";
inline constexpr auto CoachFirstTimeActivated = "CoachFirstTimeActivated";
inline constexpr auto MarketingFirstTimeActivated = "MarketingFirstTimeActivated";
inline constexpr auto RatedApp = "RatedApp";
inline constexpr auto RepopupLevelsCounter = "RepopupLevelsCounter";
inline constexpr auto TotalCharactersFit = "TotalCharactersFit";
inline constexpr auto ActiveBuilding = "ActiveBuilding";
inline constexpr auto Level = "Level";
inline constexpr auto CurrentKills = "CurrentKills";
inline constexpr auto PlayerName = "PlayerName";
inline constexpr auto TotalScore = "TotalScore";
inline constexpr auto LastLevel = "LastLevel";
inline constexpr auto TextureSelected = "TextureSelected";
inline constexpr auto PlayerColor = "PlayerColor";
inline constexpr auto LevelUpPending = "LevelUpPending";
inline constexpr auto Dispatches = "Dispatches";
inline constexpr auto Quantity = "Quantity";
}  // namespace UserKeys

namespace StatisticsDataKeys {
inline constexpr auto TimePlayed = "TimePlayed";
inline constexpr auto TodayTimePlayed = "TodayTimePlayed";
}  // namespace StatisticsDataKeys

namespace RemoteConfigKeys {
// Several strings differ from their constants in wording, case or underscores, as this one does,
// so copy the string itself and never derive it from the name.
inline constexpr auto InterstitialShowDelayAfterVideoReward = "InterstitialsTimer";
inline constexpr auto InterstitialsLevels = "InterstitialsLevels";
inline constexpr auto EnableMiniGames = "enableminigames";
inline constexpr auto StartButtonText = "startbtntxt";
// The capital L is part of this key, while the next one is all in lower case.
inline constexpr auto EnjoyRePopupLevel = "enjoy_repopup_Level";
inline constexpr auto EnjoyPopupLevel = "enjoy_popup_level";
inline constexpr auto UpgradesIntervalForRewardVideo = "upgrades_interval_for_rewardvideo";
inline constexpr auto InterstitialFrequency = "interstitial_frequency";
inline constexpr auto RewardedVideoFrequency = "rewardvideo_frequency";
inline constexpr auto BannerFrequency = "banner_frequency";
inline constexpr auto BannerLevelStart = "banner_level_start";
inline constexpr auto InterstitialLevelStart = "interstitial_level_start";
}  // namespace RemoteConfigKeys

namespace Upgrades {
inline constexpr auto FireRate = "FireRate";
inline constexpr auto Cash = "Cash";
inline constexpr auto Damage = "Damage";
}  // namespace Upgrades

namespace TagsAndLayers {
inline constexpr auto ballTag = "WreckingBall";
inline constexpr auto Buildings = "Buildings";
inline constexpr auto Player = "Player";
inline constexpr auto Enemy = "Enemy";
}  // namespace TagsAndLayers

namespace Numbers {
inline constexpr int LevelDifference = 5;
}  // namespace Numbers

namespace NotificationsKey {
inline constexpr auto CoachNotificationID = "CoachNotificationID";
}  // namespace NotificationsKey

namespace AdPlacements {
inline constexpr auto DailyRewards = "daily_reward";
inline constexpr auto VendingMachine = "vending_machine";
inline constexpr auto LevelUp = "level_up";
inline constexpr auto Upgrades = "upgrades";
}  // namespace AdPlacements

/// In seconds.
namespace Time {
// 12 * 3600 seconds. The 64-bit type keeps sums with large second counts from overflowing an int.
inline constexpr int64_t HalfDay = 43'200;
inline constexpr int64_t OneDay = 86'400;
inline constexpr int64_t Days_2 = 172'800;
}  // namespace Time

/// Of buttons and title bars.
namespace Colors {

// Takes red from the top byte of 0xRRGGBB, then green, then blue, and scales each to the range 0
// to 1. For 0xFFB638 that is 255, 182 and 56, or about 1, 0.71 and 0.22. The cast comes before the
// division, as whole numbers would give 0 for anything below 255. Bits above the lowest 24 are
// ignored.
constexpr Color FromRgb(uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0)};
}

inline constexpr Color YellowButton = FromRgb(0xFFB638);
inline constexpr Color GreenButton = FromRgb(0x5EC86B);
inline constexpr Color BlueTitleBackground = FromRgb(0x3E60E4);
inline constexpr Color GreenTitleBackground = FromRgb(0x00AD9A);
inline constexpr Color PurpleTitleBackground = FromRgb(0x7D16A6);
inline constexpr Color BlueButton = FromRgb(0x2F88F9);
// The same value as BlueTitleBackground but written out again, so a change to one leaves the other
// as it was.
inline constexpr Color Blue = FromRgb(0x3E60E4);
inline constexpr Color LightBlueButton = FromRgb(0x4E93E9);
// Given directly as fractions, since 0.35 * 255 is 89.25 and has no exact hex form.
inline constexpr Color Greyed{0.35f, 0.35f, 0.35f};

}  // namespace Colors

}  // namespace Constants
