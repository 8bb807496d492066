#include "meta/garage/GarageVehicleTweenController.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace {

using Game::Scripts::Runtime::Garage::GarageVehicleTweenController;
using Showroom = GameTest;

TEST_F(Showroom, APunchAndASpinThatCutEachOtherShortLeaveTheModelAtRest) {
    Start(R"(
- name: Unit
  components: [GarageVehicleTweenController: {_vehicleContainer: $container, punchTweenDuration: 0.6, disableSelf: true}]
  children: [{name: Container, id: container, rotation: [0, 30, 0], scale: 2}]
)");
    Frames();
    GarageVehicleTweenController& juice = *Get<GarageVehicleTweenController>("Unit");
    const std::function<void()> spin = [&] { juice.DoQuickRotation(); };
    const std::function<void()> punch = [&] { juice.DoPunchTween(); };
    for (const auto& [first, second] : {std::pair{spin, punch}, {punch, spin}}) {
        first();
        Wait(0.25);
        second();
        Wait(1);
        EXPECT_THAT(Find("Container")->LocalScale(), IsNear(Vec3(2)));
        EXPECT_THAT(Find("Container")->LocalEulerAngles(), IsNear({0, 30, 0}, 0.01f));
    }
}

}  // namespace
