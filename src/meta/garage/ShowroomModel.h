#pragma once

#include "meta/garage/GarageCarController.h"
#include "meta/garage/GarageSkinController.h"
#include "meta/garage/GarageVehicleTweenController.h"

namespace Game::Scripts::Runtime::Garage {

/// One place in the showroom's row: a unit and its model.
struct ShowroomModel {
    Ref<SceneObject> Transform;
    DispatchData::Entry Data;
    Ref<Garage::GarageCarController> GarageCarController;
    Ref<Garage::GarageVehicleTweenController> GarageVehicleTweenController;
    Ref<Garage::GarageSkinController> GarageSkinController;
};

}  // namespace Game::Scripts::Runtime::Garage
