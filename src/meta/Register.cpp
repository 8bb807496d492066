/*
 * Fills one registry with the types of the meta game. RegisterMeta is the entry point and passes
 * the same registry through every group in turn: the loop, money and stores groups are listed
 * here, while the others have their own headers.
 */
#include "meta/Register.h"

#include "meta/Fleet.h"
#include "meta/career/Register.h"
#include "meta/loop/GameManager.h"
#include "meta/loop/LevelsManager.h"
#include "meta/loop/MiniGamesData.h"
#include "meta/loop/ScoreManager.h"
#include "meta/money/CurrencyChangeController.h"
#include "meta/money/PurchaseHandler.h"
#include "meta/money/SalaryManager.h"
#include "meta/office/Register.h"
#include "meta/salary/Register.h"
#include "meta/settings/DebugOptions.h"
#include "meta/settings/RemoteConfigLoader.h"
#include "meta/stores/DispatchData.h"
#include "meta/stores/OfficeIdleData.h"
#include "platform/content/TypeRegistry.h"

namespace {

// These helpers have internal linkage, so other sources reach them only through RegisterMeta.
void RegisterLoop(TypeRegistry& types) {
    types.Add<GameManager>("GameManager");
    types.Add<LevelsManager>("LevelsManager");
    types.Add<ScoreManager>("ScoreManager");
    types.Add<MiniGamesData>("MiniGamesData");
    types.Add<DebugOptions>("DebugOptions");
    types.Add<RemoteConfigLoader>("RemoteConfigLoader");
}

void RegisterMoney(TypeRegistry& types) {
    using namespace Assets::Scripts::Curency;
    // The using directive above ends with this function, so its names do not spread to the other
    // groups.
    types.Add<CurrencyController>("CurrencyController");
    types.Add<CurrencyChangeController>("CurrencyChangeController");
    types.Add<PurchaseHandler>("PurchaseHandler");
    types.Add<SalaryManager>("SalaryManager");
}

void RegisterStores(TypeRegistry& types) {
    types.Add<DispatchData>("DispatchData");
    types.Add<OfficeIdleData>("OfficeIdleData");
}

}  // namespace

void RegisterMeta(TypeRegistry& types) {
    // A new group takes effect only once it is called from here.
    RegisterLoop(types);
    RegisterFleet(types);
    RegisterMoney(types);
    RegisterSalary(types);
    RegisterOffice(types);
    RegisterCareer(types);
    RegisterStores(types);
}
