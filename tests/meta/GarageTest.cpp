/*
 * Plays the garage's tweens and paint changes on small inline scenes and checks the pose and the
 * visible parts they leave behind. Both tests let a frame pass after Start, then drive the
 * component by direct calls and read the result from the scene objects.
 */
#include "meta/garage/GarageSkinController.h"
#include "meta/garage/GarageVehicleTweenController.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace {

using Game::Scripts::Runtime::Garage::GarageSkinController;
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
    // Both calls are held as std::function so that the two orders can stand in the loop as pairs
    // of one type.
    const std::function<void()> spin = [&] { juice.DoQuickRotation(); };
    const std::function<void()> punch = [&] { juice.DoPunchTween(); };
    for (const auto& [first, second] : {std::pair{spin, punch}, {punch, spin}}) {
        first();
        // The punch lasts 0.6, so when it comes first it is cut off midway, away from the rest
        // pose. The second pass starts from whatever the first one left, so a small leftover would
        // show there too.
        Wait(0.25);
        second();
        Wait(1);
        EXPECT_THAT(Find("Container")->LocalScale(), IsNear(Vec3(2)));
        EXPECT_THAT(Find("Container")->LocalEulerAngles(), IsNear({0, 30, 0}, 0.01f));
    }
}

TEST_F(Showroom, AModelsPartsStartAsItsTemplateHasThemAndThenFollowThePaint) {
    Start(R"(
- name: Model
  components:
    - GarageSkinController:
        dispatchName: PoliceCar
        skins: [{type: Default, skinObjects: [$stripe]}, {type: Hippie, skinObjects: [$flowers]}]
  children: [{name: Stripe, id: stripe, active: false}, {name: Flowers, id: flowers}]
)");
    Frames();
    const auto shown = [] {
        return std::pair{Find("Stripe")->IsActiveSelf(), Find("Flowers")->IsActiveSelf()};
    };
    // The unit wears its default paint; a part that another paint lists is left as the template has it.
    EXPECT_EQ(shown(), std::pair(true, true));
    GarageSkinController& skins = *Get<GarageSkinController>("Model");
    // Hippie lists only the flowers, so choosing it hides the stripe, which the other paint owns.
    skins.ApplySkin(GarageSkinController::SkinType::Hippie);
    EXPECT_EQ(shown(), std::pair(false, true));
    skins.ApplySkin(GarageSkinController::SkinType::Default);
    EXPECT_EQ(shown(), std::pair(true, false));
}

}  // namespace
