/*
 * Adds the types of the garage, the dispatch map and the shop to the registry it is given, each
 * under a string name. RegisterMeta calls it as one of its steps.
 */
#include "meta/Fleet.h"

#include "meta/garage/GarageViewManager.h"
#include "meta/map/MapDataController.h"
#include "meta/map/MapPointsPopUp.h"
#include "meta/shop/ButtonOpenShopUI.h"
#include "meta/shop/DisableOnEnableHelper.h"
#include "platform/content/TypeRegistry.h"

void RegisterFleet(TypeRegistry& types) {
    using namespace Game::Scripts::Runtime::Garage;
    using namespace Game::Scripts::UI;
    using namespace Plexmoor::UI;
    // The strings are separate from the C++ names and carry no namespace. Renaming a class leaves
    // its registered name unchanged until the string is edited too.
    types.Add<GarageViewManager>("GarageViewManager");
    types.Add<GarageViewController>("GarageViewController");
    types.Add<GarageCarController>("GarageCarController");
    types.Add<GarageSkinController>("GarageSkinController");
    types.Add<GarageVehicleTweenController>("GarageVehicleTweenController");
    types.Add<WindowGarage>("WindowGarage");
    types.Add<MapDataController>("MapDataController");
    types.Add<MapCarController>("MapCarController");
    types.Add<RouteScript>("RouteScript");
    types.Add<MapPointsPopUp>("MapPointsPopUp");
    types.Add<WindowShop>("WindowShop");
    types.Add<DisableShopPurchaseHelper>("DisableShopPurchaseHelper");
    types.Add<ButtonOpenShopUI>("ButtonOpenShopUI");
    // The Utils qualifier belongs to the C++ type only; the registered name goes without it.
    types.Add<Utils::DisableOnEnableHelper>("DisableOnEnableHelper");
}
