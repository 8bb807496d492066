/*
 * Moves icons along a route on the map and checks their paths, their stops at pins and the
 * clean-up afterwards. The fixture builds the route, its stops and the map in one scene, and the
 * tests advance it frame by frame. An icon is given a unit type with Initialize and set off with
 * Play, while MapDataController does the sharing out for all ten icons. Pins come from a pool in
 * the route, so the tests count the enabled pin images and the live tweens to see that nothing is
 * left over.
 */
#include "meta/map/MapDataController.h"
#include "meta/stores/DispatchData.h"
#include "platform/tween/Tweens.h"
#include "support/GameTest.h"

namespace {

using namespace Game::Scripts::UI;

/// Ten icons and one route, whose pin can stand at (100, 0) or (100, 100).
class DispatchMap : public GameTest {
protected:
    void SetUp() override {
        Write("Pin", "object: {name: Pin, components: [Image]}");
        Start(R"(
- {template: templates/game/Shell}
- name: Route
  id: route
  components: [RouteScript: {Route: $stops/*, ePoint: Pin, initialPinPointsQty: 2, pinpointDisabledAction: [ActionDebugMessage: handled]}]
- {name: Stops, id: stops, children: [{repeat: {each: [[0, 0, 0], [100, 0, 0], [100, 100, 0], [0, 100, 0]]}, name: Stop, position: =item}]}
- name: Map
  id: map
  components: [MapDataController: {carControllers: $map/*}]
  children: [{repeat: {count: 10}, name: Icon, components: [Image, MapCarController: {routesArray: [$route], speed: 200}]}]
)");
        Frames(2);
        // Called for its side effect: it drops the start-up output, so later checks see only what
        // the test caused.
        Said();
    }

    static std::vector<Ref<SceneObject>> ShownPins() {
        return FindObjects(
            [](const SceneObject& o) { return o.name.starts_with("Pin") && o.Get<Image>()->IsEnabled(); });
    }
    // Units are told apart by their map sprite, so the count holds only while the compared units
    // have different ones.
    static int IconsOf(const std::string& unit) {
        const auto sprite = DispatchData::Instance()->GetDispatchData(unit)->mapSprite;
        return static_cast<int>(std::ranges::count_if(Find("Map")->Children(), [&](Ref<SceneObject> icon) {
            return icon->Get<Image>()->sprite == sprite;
        }));
    }
};

TEST_F(DispatchMap, AGroundUnitKeepsToTheRoadsAndAnAirUnitFliesStraight) {
    const auto icon = Get<MapCarController>("Icon 1");
    using enum DispatchUnlockableData::DispatchTypeEnum;
    for (const auto type : {Ground, Air}) {
        icon->Initialize({}, type);
        icon->Play();
        bool leftTheRoad = false;
        int framesAtPin = 0;
        for (int frame = 0; frame < 400; ++frame) {
            Frames();
            const Vec3 at = icon->Owner()->Position();
            // The stops are joined along y = 0, x = 100 and y = 100, so a point well between the
            // two heights and left of x = 95 is off the road. A straight flight crosses that area
            // whichever pin is used.
            leftTheRoad |= at.x < 95 && at.y > 5 && at.y < 95;
            framesAtPin +=
                std::ranges::any_of(ShownPins(), [&](Ref<SceneObject> pin) { return pin->Position() == at; });
        }
        EXPECT_EQ(leftTheRoad, type == Air);
        EXPECT_GE(framesAtPin, 2 * 48);
        // The route's action runs when a pin is disabled, so two messages mean that two stops were
        // completed within the 400 frames.
        EXPECT_THAT(Said(), HasSubstr("handled handled"));
    }
}

TEST_F(DispatchMap, AnIconStartedAgainWhileItMovesHoldsOneMoveAndOnePin) {
    const auto icon = Get<MapCarController>("Icon 1");
    for (int i = 0; i < 3; ++i) {
        icon->Initialize({}, DispatchUnlockableData::DispatchTypeEnum::Ground);
        icon->Play();
        Frames(10);
    }
    // Each restart has to give back the pin and end the tweens of the run before, or three starts
    // would leave three pins showing.
    EXPECT_EQ(ShownPins().size(), 1u);
    // The move and the turn that goes with it.
    EXPECT_LE(Tweens::Count(), 2);
}

TEST_F(DispatchMap, SharesItsIconsOutAndStopsThem) {
    const auto map = Get<MapDataController>("Map");
    LevelsManager::SetCurrentLevel(4);
    DispatchData::Instance()->GetDispatchData("PoliceCar")->SetQuantity(3);
    map->Initialize();
    EXPECT_EQ(std::pair(IconsOf("PoliceCar"), IconsOf("Ambulance")), std::pair(3, 1));

    // Twenty units now share ten icons, so the exact shares are 1.5 and 8.5. They become 2 and 8,
    // which still fills the ten.
    DispatchData::Instance()->GetDispatchData("Ambulance")->SetQuantity(17);
    map->Initialize();
    EXPECT_EQ(std::pair(IconsOf("PoliceCar"), IconsOf("Ambulance")), std::pair(2, 8));
    // The pool starts with two pins and has to grow, since ten icons hold one each.
    EXPECT_EQ(ShownPins().size(), 10u);

    map->Disable();
    // The second call has to change nothing, because a pin returned twice would later be handed to
    // two takers.
    map->Disable();
    EXPECT_THAT(ShownPins(), IsEmpty());
    EXPECT_EQ(Tweens::Count(), 0);
    // No pin was given back twice.
    for (int i = 0; i < 11; ++i) Get<RouteScript>("Route")->GetAvailablePinPoint()->EnablePinPoint();
    EXPECT_EQ(ShownPins().size(), 11u);
}

}  // namespace
