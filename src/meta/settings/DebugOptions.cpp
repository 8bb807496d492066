/*
 * Gives the debug console direct access to global variables and adverts. Properties read and write
 * the globals on each access and keep no copy here, so the console shows what the game itself
 * uses. The advert operations go straight to the adverts manager, which must already exist, and
 * the rewarded ones report their outcome only to the log.
 */
#include "meta/settings/DebugOptions.h"

#include "meta/loop/MiniGamesData.h"
#include "scripting/variables/VariablesManager.h"
#include "services/adverts/AdsManager.h"

using Tessarin::VariablesManager::GetGlobal;
using Tessarin::VariablesManager::SetGlobal;

namespace {

// These are named arrays because AddOption takes the global's name as a template argument, and C++
// does not accept a string literal there.
constexpr char DataVersion[] = "DataVersion";
constexpr char UseWeeklySalary[] = "UseWeeklySalary";
constexpr char UseWeekRewardMap[] = "UseWeekRewardMap";
constexpr char DeskUnlocksEnabled[] = "DeskUnlocksEnabled";
constexpr char IdleOfficeEnabled[] = "IdleOfficeEnabled";
constexpr char MapAngGarageEnabled[] = "MapAngGarageEnabled";

// With the global's name fixed at compile time, neither lambda captures anything. T must suit the
// type of the variable, as it is used for both reading and writing.
template <class T, const char* Global>
void AddOption(Type<DebugOptions>& type, std::string_view name) {
    type.Property(
        name, [](DebugOptions&) { return GetGlobal(Global).As<T>(); },
        [](DebugOptions&, T value) { SetGlobal(Global, value); });
}

}  // namespace

void DebugOptions::Describe(Type<DebugOptions>& type) {
    using D = DebugOptions;
    type.Property("Level", &D::Level, &D::SetLevel);
    AddOption<std::string, DataVersion>(type, "DataVersion");
    // The console name and the global's name may differ, as here, so a search for one does not
    // find the other.
    AddOption<bool, UseWeeklySalary>(type, "WeekSalary");
    AddOption<bool, UseWeekRewardMap>(type, "WeekRewardMap");
    AddOption<bool, DeskUnlocksEnabled>(type, "DeskUnlocks");
    AddOption<bool, IdleOfficeEnabled>(type, "EnableIdleOffice");
    AddOption<bool, MapAngGarageEnabled>(type, "EnableMapAndGarage");
    type.Property("ChatBackgroundColor", &D::ChatBackgroundColor, &D::SetChatBackgroundColor);
    type.Operation("LoadLevel", &D::LoadLevel)
        .Operation("ShowBanner", &D::ShowBanner)
        .Operation("HideBanner", &D::HideBanner);
    type.Operation("ShowInterstitialEnd_Level_Winnings", &D::ShowInterstitialEnd_Level_Winnings);
    type.Operation("ShowVideoRewardSkip_Level", &D::ShowVideoRewardSkip_Level);
    type.Operation("ShowVideoRewardEnd_Level_Winnings", &D::ShowVideoRewardEnd_Level_Winnings);
}

int DebugOptions::Level() const {
    return GetGlobal("CurrentLevel").As<int>();
}

// Writes the variable alone. Starting a level is the separate LoadLevel operation.
void DebugOptions::SetLevel(int level) {
    SetGlobal("CurrentLevel", level);
}

std::string DebugOptions::ChatBackgroundColor() const {
    return GetGlobal("ChatBackgroundColor").As<Color>().ToHex();
}

void DebugOptions::SetChatBackgroundColor(const std::string& text) {
    if (const auto color = Color::Parse(text)) SetGlobal("ChatBackgroundColor", *color);
}

void DebugOptions::LoadLevel() {
    MiniGamesData::Instance()->StartNewLevel(1);
}

void DebugOptions::ShowBanner() {
    AdsManager::Instance()->ShowBannerAd();
}

void DebugOptions::HideBanner() {
    AdsManager::Instance()->HideBannerAd();
}

void DebugOptions::ShowInterstitialEnd_Level_Winnings() {
    // No placement name is passed here, unlike in the two rewarded operations below.
    AdsManager::Instance()->ShowDisplayAd();
}

// The callbacks touch no component, which is why they can go without an owner. A video watched
// from the console grants nothing through them.
DebugOptions::VideoRewardLogs DebugOptions::MakeVideoRewardLogs() {
    return {Callback<>::Unowned([] { Log::Info("Video reward success!"); }),
            Callback<>::Unowned([] { Log::Info("Video reward closed :( !"); })};
}

void DebugOptions::ShowVideoRewardSkip_Level() {
    // A static local is made on the first call and lives until the program ends, so the pair
    // outlasts this component even if a video is still playing.
    static const VideoRewardLogs logs = MakeVideoRewardLogs();
    AdsManager::Instance()->ShowRewardedAd(logs.success, logs.closed, "Skip_Level");
}

void DebugOptions::ShowVideoRewardEnd_Level_Winnings() {
    static const VideoRewardLogs logs = MakeVideoRewardLogs();
    AdsManager::Instance()->ShowRewardedAd(logs.success, logs.closed, "End_Level_Winnings");
}
