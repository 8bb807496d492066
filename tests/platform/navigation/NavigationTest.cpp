/*
 * Checks that an agent and the navigation queries follow a mesh that changes while the game runs.
 * The fixture's constructor starts one scene with two of its objects switched off, and a test then
 * switches objects on or off and reads positions or path results. The agent tests let frames pass
 * after such a switch, whereas the query test asks again at once.
 */
#include "platform/navigation/NavigationAgent.h"
#include "support/GameTest.h"
#include "support/Near.h"

namespace {

class NavigationTest : public GameTest {
protected:
    NavigationTest() {
        Start(R"(
- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [12, 1, 12]}, NavigationMesh]}
- {name: Annex, active: false, position: [12, -0.5, 0], components: [BoxCollider: {size: [12, 1, 4]}]}
- {name: Tower, position: [-4, 2, 4], components: [BoxCollider: {size: [3, 4, 3]}]}
- {name: Desk, active: false, position: [0, 0.4, 0], components: [BoxCollider: {size: [3, 0.8, 1]}]}
- {name: Walker, position: [0, 0, -4], components: [NavigationAgent]})");
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleThatAppearsOnItsWay) {
    NavigationAgent& agent = *Get<NavigationAgent>("Walker");
    ASSERT_TRUE(agent.SetDestination({0, 0, 4}));
    EXPECT_NEAR(agent.RemainingDistance(), 8, 0.01);
    Frames(10);
    Find("Desk")->SetActive(true);
    for (int frame = 0; frame < 240; ++frame) {
        Frames();
        const Vec3 at = Find("Walker")->Position();
        // Desk measures 3 by 1 round the origin, so it ends at x 1.5 and z 0.5. The agent's
        // position has to stay a further 0.2 clear on at least one of the two axes.
        ASSERT_TRUE(std::abs(at.x) > 1.7f || std::abs(at.z) > 0.7f) << frame;
        ASSERT_NEAR(at.y, 0, 1e-3);
    }
    EXPECT_THAT(Find("Walker")->Position(), IsNear({0, 0, 4}));
    EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, AnAgentStopsWhenItsMeshGoes) {
    ASSERT_TRUE(Get<NavigationAgent>("Walker")->SetDestination({0, 0, 4}));
    Frames(10);
    const Vec3 reached = Find("Walker")->Position();
    Find("Floor")->SetActive(false);
    Frames(2);
    EXPECT_FALSE(Get<NavigationAgent>("Walker")->HasPath());
    EXPECT_EQ(Find("Walker")->Position(), reached);
}

TEST_F(NavigationTest, PointsAndPathsFollowTheFloorAsItGrows) {
    EXPECT_THAT(Navigation::NearestPoint({1, 0.5f, 1}, 1).value(), IsNear({1, 0, 1}));
    EXPECT_FALSE(Navigation::NearestPoint({-4, 0, 4}, 1));
    EXPECT_FALSE(Navigation::NearestPoint({15, 0, 0}, 1));
    EXPECT_EQ(Navigation::FindPath({}, {15, 0, 0}).status, NavigationPath::Status::Invalid);
    EXPECT_EQ(Navigation::FindPath({}, {-4, 4, 4}).status, NavigationPath::Status::Partial);

    Find("Annex")->SetActive(true);
    // Floor ends at x 6, and Annex goes on from there between z -2 and 2. The straight line to the
    // goal crosses x 6 at z 3, so the path must bend and needs a third corner.
    const NavigationPath path = Navigation::FindPath({0, 0, 5}, {15, 0, 0});
    EXPECT_EQ(path.status, NavigationPath::Status::Complete);
    EXPECT_GT(path.corners.size(), 2);
    EXPECT_THAT(path.corners.back(), IsNear({15, 0, 0}));
}

}  // namespace
