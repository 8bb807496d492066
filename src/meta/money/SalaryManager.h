/*
 * Sums the WeekSalary of the singletons named in a list, which are looked up by name at run time,
 * so this needs none of their headers. CurrentSalary counts anew on each call, while
 * PopulateMonetaryReward writes the sum of that moment to a script variable.
 */
#pragma once

#include "foundation/kit/LazySingleton.h"
#include "foundation/utils/Utility.h"
#include "scripting/variables/VariableProperty.h"

namespace Assets::Scripts::Curency {

/// Adds up the stores' shares of the weekly salary.
class SalaryManager final : public Wendrel::LazySingleton<SalaryManager> {
public:
    /// By the names of their types. One that is missing adds nothing.
    std::vector<std::string> unlockableDataNames{"RankingData", "DispatchData", "OfficeIdleData"};
    // Does not follow later raises until PopulateMonetaryReward runs again.
    Tessarin::VariableProperty SalaryVariable;

    static void Describe(Type<SalaryManager>& type) {
        using S = SalaryManager;
        type.Field("unlockableDataNames", &S::unlockableDataNames)
            .Field("SalaryVariable", &S::SalaryVariable);
        type.Property("CurrentSalary", &S::CurrentSalary)
            .Operation("PopulateMonetaryReward", &S::PopulateMonetaryReward);
    }

    int CurrentSalary() const {
        // A double, so that several large salaries cannot overflow before the final cut to an int.
        double sum = 0;
        for (const std::string& store : unlockableDataNames)
            sum += Utils::Utility::GetSingletonPropertyResult<int>(store, "WeekSalary");
        return TruncateToInt(sum);
    }

    void PopulateMonetaryReward() const { SalaryVariable.Set(CurrentSalary()); }
};

}  // namespace Assets::Scripts::Curency

using Assets::Scripts::Curency::SalaryManager;
