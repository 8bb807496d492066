/*
 * Adds the salary panels, windows and managers to the type registry. Each type is paired with a
 * string that leaves out its namespace, and a renamed class does not change that string by itself.
 */
#include "meta/salary/Register.h"

#include "meta/salary/AbsenceRecorder.h"
#include "meta/salary/ButtonOpenPopupUIFreeCoins.h"
#include "meta/salary/OfflineEarningsManager.h"
#include "meta/salary/WindowMonetaryReward.h"
#include "platform/content/TypeRegistry.h"

void RegisterSalary(TypeRegistry& types) {
    types.Add<WeeklySalaryCashUIController>("WeeklySalaryCashUIController");
    types.Add<Plexmoor::UI::WindowMonetaryReward>("WindowMonetaryReward");
    types.Add<Game::Scripts::UI::ButtonOpenPopupUIFreeCoins>("ButtonOpenPopupUIFreeCoins");
    types.Add<AbsenceRecorder>("AbsenceRecorder");
    types.Add<OfflineEarningsUI>("OfflineEarningsUI");
    types.Add<OfflineEarningsManager>("OfflineEarningsManager");
}
