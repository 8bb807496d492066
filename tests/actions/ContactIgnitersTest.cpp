/*
 * Lets bodies move through a trigger volume or over a table and checks in which second an igniter
 * fires, and for whom. The igniter under test is put into the text of the scene, and its trigger
 * says the name of its invoker. What was said is gathered per second, so the expected texts show
 * the time as well as the name. They follow from the starting places and speeds, and changing one
 * of those means working out the texts again.
 */
#include "platform/physics/RigidBody.h"
#include "support/GameTest.h"
#include "support/Globals.h"

namespace {

class ContactIgnitersTest : public GameTest {
protected:
    // Holds the object that the storing test has its igniter write down.
    ContactIgnitersTest() { Write(GlobalsPath, DefiningGlobals("{name: Other, type: SceneObject}")); }

    /// The player, then a crate, drift through a volume. Each is inside for a second.
    void StartVolume(const std::string& igniter) {
        // At 2 units a second, the hero from x = -2 is inside from 0.5 to 1.5 seconds, and the
        // crate from x = -6 from 2.5 to 3.5 seconds. The two are never inside together. Doubled
        // braces stand for single ones, since the text goes through fmt.
        Start(fmt::format(R"(
- name: Volume
  components: [BoxCollider: {{isTrigger: true}}, Trigger: {{on: {}, do: [ActionDebugName]}}]
- name: Hero
  position: [-2, 0, 0]
  components: [HookPlayer, SphereCollider, RigidBody: {{useGravity: false, velocity: [2, 0, 0]}}]
- name: Crate
  id: crate
  tag: Cargo
  position: [-6, 0, 0]
  components: [BoxCollider, RigidBody: {{useGravity: false, velocity: [2, 0, 0]}}])",
                          igniter));
    }

    /// What was said within each of the next seconds.
    std::string SecondBySecond(int seconds) {
        std::string told;
        for (int second = 0; second < seconds; ++second) {
            Wait(1);
            // The bar is added even for a silent second, so its position tells the time: "|Hero||"
            // means that Hero was named in the second of three seconds.
            told += Said() + "|";
        }
        return told;
    }
};

TEST_F(ContactIgnitersTest, VolumesFireForWhatTheyAccept) {
    // The stay rows add their duration to the time of entry: 0.5 + 0.7 puts Hero at 1.2 seconds,
    // in the second part, while 0.5 + 0.2 is still in the first. With the default duration nobody
    // stays long enough. Without a tag, the enter igniter accepts nobody but the exit igniter
    // accepts both.
    const std::pair<const char*, const char*> cases[] = {
        {"IgniterTriggerEnter", "Hero||Crate||"},
        {"{IgniterTriggerEnter: {otherCollider: $crate}}", "||Crate||"},
        {"IgniterTriggerExit", "|Hero||Crate|"},
        {"IgniterTriggerEnterTag", "||||"},
        {"{IgniterTriggerEnterTag: {objectWithTag: Cargo}}", "||Crate||"},
        {"IgniterTriggerExitTag", "|Hero||Crate|"},
        {"{IgniterTriggerExitTag: {objectWithTag: Cargo}}", "|||Crate|"},
        {"{IgniterTriggerStayTimeout: {duration: 0.7}}", "|Hero||Crate|"},
        {"IgniterTriggerStayTimeout", "||||"},
        {"IgniterPlayerEnter", "Hero||||"},
        {"IgniterPlayerExit", "|Hero|||"},
        {"{IgniterPlayerStayTimeout: {duration: 0.2}}", "Hero||||"},
    };
    for (const auto& [igniter, told] : cases) {
        StartVolume(igniter);
        EXPECT_EQ(SecondBySecond(4), told) << igniter;
    }
}

TEST_F(ContactIgnitersTest, AnEnterVolumeGetsABodyAndStoresEvenWhatItRejects) {
    StartVolume("{IgniterTriggerEnter: {otherCollider: $crate, storeCollider: {global: Other}}}");
    // After one second Hero is inside and the crate is still on its way, so the stored object can
    // only be the one that was rejected.
    Wait(1);
    // The scene gives the volume no body, so this one came from the igniter.
    EXPECT_TRUE(Get<RigidBody>("Volume")->isKinematic);
    EXPECT_THAT(Ask("var Other"), HasSubstr("Hero"));
}

TEST_F(ContactIgnitersTest, AKeyCountsOnlyWhileThePlayerIsInside) {
    StartVolume("{IgniterPlayerEnterPressKey: {keyCode: E}}");
    // The presses come at about 0, 1 and 2 seconds, and Hero is inside from 0.5 to 1.5, so the
    // middle one alone counts.
    for (const char* told : {"", "Hero", ""}) {
        Ask("key E down");
        Ask("key E up");
        EXPECT_EQ(Said(), told);
        Wait(1);
    }
}

TEST_F(ContactIgnitersTest, CollisionsFireAsBodiesTouchAndPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"IgniterCollisionEnter", "Ball||"},
        {"IgniterCollisionExit", "|Ball|"},
        {"{IgniterCollisionEnterTag: {withTag: Toy}}", "Ball||"},
        {"{IgniterCollisionExitTag: {withTag: Toy}}", "|Ball|"},
        {"{IgniterCollisionEnterTag: {withTag: Cargo}}", "||"},
    };
    for (const auto& [igniter, told] : cases) {
        // The ball starts just above the table and touches it within the first second. The edge is
        // 3 units away, so at 3 units a second the ball cannot leave before the first second is
        // over.
        Start(fmt::format(R"(
- {{name: Table, components: [BoxCollider: {{size: [6, 1, 6]}}, Trigger: {{on: {}, do: [ActionDebugName]}}]}}
- {{name: Ball, tag: Toy, position: [0, 1.2, 0], components: [SphereCollider, RigidBody: {{velocity: [3, 0, 0]}}]}})",
                          igniter));
        EXPECT_EQ(SecondBySecond(2), told) << igniter;
    }
}

TEST_F(ContactIgnitersTest, LifeEventsFollowActivityAndView) {
    Start(R"(
- {name: Eye, components: [Camera]}
- name: Lamp
  position: [0, 0, 5]
  components:
    - MeshRenderer: [{box: [1, 1, 1]}]
    - Trigger: {on: IgniterOnActivate, do: [ActionDebugMessage: on]}
    - Trigger: {on: IgniterOnDeactivate, do: [ActionDebugMessage: off]}
    - Trigger: {on: IgniterVisible, do: [ActionDebugMessage: seen]}
    - Trigger: {on: IgniterInvisible, do: [ActionDebugMessage: lost]})");
    Frames(2);
    // Behind the camera, which looks forward from the origin, so the lamp is out of view while
    // still active.
    Find("Lamp")->SetPosition({0, 0, -5});
    Frames(2);
    Find("Lamp")->SetActive(false);
    Find("Lamp")->SetActive(true);
    // The last activation happens behind the camera, so it adds "on" but no second "seen".
    EXPECT_EQ(Said(), "on seen lost off on");
}

}  // namespace
