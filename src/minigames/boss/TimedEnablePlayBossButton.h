#pragma once

#include "meta/stores/OfficeIdleData.h"
#include "ui/widgets/TimedEnable.h"

/// Shows the boss button after its cooldown, to a player who has come far enough.
class TimedEnablePlayBossButton final : public TimedEnable {
public:
    int minOfficersQuantity = 3;
    int minLevel = 12;
    /// The feature's switch.
    Tessarin::VariableProperty variable;

    static void Describe(Type<TimedEnablePlayBossButton>& type) {
        using T = TimedEnablePlayBossButton;
        type.Field("minOfficersQuantity", &T::minOfficersQuantity).Field("minLevel", &T::minLevel);
        type.Field("variable", &T::variable);
    }

private:
    bool AdditionalValidation() override {
        return OfficeIdleData::Instance()->AvailableUnits() >= minOfficersQuantity &&
               LevelsManager::CurrentLevel() >= minLevel && variable.Get().As<bool>();
    }
};
