/*
 * Carries remote values from the publisher into the game, falling back to defaults where they are
 * given. The advert gate is set up first, then each binding in the list writes one global
 * variable. The two parts are guarded separately, so a failure in the adverts does not hold back
 * the variables.
 */
#include "meta/settings/RemoteConfigLoader.h"

#include "meta/loop/LevelsManager.h"
#include "platform/vendors/Publisher.h"
#include "platform/vendors/Vendor.h"
#include "services/adverts/AdsManager.h"

namespace {

// Asked afresh on each call, with 1 as the default, so a remote value that arrives later takes
// effect without another setup.
int FirstInterstitialLevel() {
    return Vendor<PublisherService>()->Remote("InterstitialsLevels", 1);
}

}  // namespace

void GlobalVariableRemoteConfig::Describe(Type<GlobalVariableRemoteConfig>& type) {
    using G = GlobalVariableRemoteConfig;
    type.Field("globalVariable", &G::globalVariable).Field("remoteKey", &G::remoteKey);
    type.Field("defaultNumberValue", &G::defaultNumberValue).Field("defaultBoolValue", &G::defaultBoolValue);
    type.Field("defaultStringValue", &G::defaultStringValue);
}

void GlobalVariableRemoteConfig::UpdateGlobalVariable() const {
    using DataType = Tessarin::Variable::DataType;
    PublisherService& publisher = *Vendor<PublisherService>();
    // The variable's own type decides which default counts: a Bool variable uses defaultBoolValue
    // and ignores the number and the string.
    const DataType type = globalVariable.GetVariableDataType(nullptr);
    Value value;
    if (type == DataType::String) value = publisher.Remote(remoteKey, defaultStringValue);
    if (type == DataType::Number) value = publisher.Remote(remoteKey, defaultNumberValue);
    if (type == DataType::Bool) value = publisher.Remote(remoteKey, defaultBoolValue);
    if (type == DataType::Color) {
        // A colour travels as text, and its default is parsed in the same way. If the parse fails,
        // the return skips both the write and the log line.
        const auto color = Color::Parse(publisher.Remote(remoteKey, defaultStringValue));
        if (!color) return;
        value = *color;
    }
    globalVariable.Set(value);
    Log::Info("{0} : {1}", globalVariable.GetVariableID(), value.ToString());
}

PerRun<int> RemoteConfigLoader::ABlevel;
PerRun<int> RemoteConfigLoader::ABcooldown;

void RemoteConfigLoader::Describe(Type<RemoteConfigLoader>& type) {
    using R = RemoteConfigLoader;
    type.Field("globalVariableRemoteConfigs", &R::globalVariableRemoteConfigs);
    type.Operation("LoadRemoteConfigToTessarinGlobalVariables",
                   &R::LoadRemoteConfigToTessarinGlobalVariables);
    type.Operation("GetAllGlobalVariableRemoteConfigs", &R::GetAllGlobalVariableRemoteConfigs);
    type.Static("UpdateAdsConfigs", &R::UpdateAdsConfigs);
}

void RemoteConfigLoader::LoadRemoteConfigToTessarinGlobalVariables() const {
    Guarded(this, UpdateAdsConfigs);
    GetAllGlobalVariableRemoteConfigs();
}

void RemoteConfigLoader::UpdateAdsConfigs() {
    AdsManager& ads = *AdsManager::Instance();
    // Display adverts are held back below the first level: with a remote value of 5, level 4 is
    // refused and level 5 passes.
    ads.displayAd.externalShowValidation = [] {
        return LevelsManager::CurrentLevel() >= FirstInterstitialLevel();
    };
    // Called once the gate is in place, so anything the manager does in response already finds it.
    ads.OnSettingsLoaded();
    Log::Info("Inbterstitial-level {0}", FirstInterstitialLevel());
    Log::Info("Inbterstitial-timer {0}", ads.InterstitialShowDelayAfterVideoReward());
}

void RemoteConfigLoader::GetAllGlobalVariableRemoteConfigs() const {
    // Each binding has a guard of its own, so one that raises an error does not stop those after
    // it.
    for (const GlobalVariableRemoteConfig& binding : globalVariableRemoteConfigs)
        Guarded(this, [&] { binding.UpdateGlobalVariable(); });
}
