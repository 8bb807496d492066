/*
 * Centres a camera rig on a group of desks while they are switched off one by one, then on a bare
 * point, and checks where it goes when an advert closes.
 */
#include "minigames/core/CameraPositionCentering.h"
#include "platform/render/Camera.h"
#include "services/adverts/AdsManager.h"
#include "support/GameTest.h"

namespace {

using CameraCentering = GameTest;

TEST_F(CameraCentering, FitsTheActiveChildrenAndComesBackAfterAnAdvert) {
    Start(R"(
- name: Rig
  id: rig
  position: [0, 9, 0]
  components:
    - Camera: {orthographic: true}
    - PanAndZoom: {minSize: 10, maxSize: 20}
    - CameraPositionCentering: {maxZoomPercent: 1, panZoomControl: $rig}
- {name: Desks, position: [0, 0, 1], children: [{repeat: {each: [0, 4, 10]}, name: Desk, position: [=item, 0, 0]}]}
)");
    const auto rig = Find("Rig");
    const std::tuple<int, Vec3, float> cases[] = {
        {2, {2, 9, 1 - 10 / 3.0f}, 14.45f}, {1, {0, 9, 1 - 20 / 3.0f}, 10}, {0, {0, 9, 1}, 14}};
    // The cases build on one another, since a desk stays off once its turn has passed. Without the
    // third, desks at 0 and 4 remain and the rig goes to x = 2. With none left it goes to the
    // parent itself.
    for (const auto& [active, place, size] : cases) {
        Find("Desks")->Child(active)->SetActive(false);
        CameraPositionCentering::Center(Find("Desks"), 5);
        Wait(1.1);
        EXPECT_NEAR(glm::distance(rig->Position(), place), 0, 0.01) << active;
        EXPECT_NEAR(rig->Get<Camera>()->orthographicSize, size, 0.01) << active;
    }

    CameraPositionCentering::Center(Vec3(30, 0, 30), 0.5f);
    Wait(0.6);
    EXPECT_EQ(rig->Position(), Vec3(30, 9, 30));
    AdsManager::OnAnyAdClosed().Raise();
    Frames();
    // The rig returns to the last group that was centred, not to the point it was sent to
    // afterwards.
    EXPECT_EQ(rig->Position(), Vec3(0, 9, 1));
}

}  // namespace
