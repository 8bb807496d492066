#pragma once

#include "scripting/variables/VariableProperty.h"

/// Binds a global variable to a remote value.
struct GlobalVariableRemoteConfig {
    static void Describe(Type<GlobalVariableRemoteConfig>& type);

    /// A colour that does not parse leaves the variable as it is.
    void UpdateGlobalVariable() const;

    Tessarin::VariableProperty globalVariable;
    std::string remoteKey;
    float defaultNumberValue = 0;
    bool defaultBoolValue = false;
    /// For a colour too.
    std::string defaultStringValue;
};

/// Applies the remote values to the advert gates and to global variables.
class RemoteConfigLoader final : public Component {
public:
    static PerRun<int> ABlevel;
    static PerRun<int> ABcooldown;

    std::vector<GlobalVariableRemoteConfig> globalVariableRemoteConfigs;

    static void Describe(Type<RemoteConfigLoader>& type);

    void LoadRemoteConfigToTessarinGlobalVariables() const;
    static void UpdateAdsConfigs();
    void GetAllGlobalVariableRemoteConfigs() const;
};
