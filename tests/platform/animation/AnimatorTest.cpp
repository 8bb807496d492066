/*
 * Drives an animator through clips, state machines, blends, layers and playable graphs, and reads
 * the result from the objects it moves. The tests share one small scene, and each supplies only
 * the fields of the animator as text. Most checks are arithmetic on one x coordinate: a clip puts
 * it at a known place, and time or weight decides how much of that shows. A test component
 * provides a field to animate and collects the weights of the events it hears.
 */
#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "support/GameTest.h"

namespace {

/// Has a field to animate, and notes the events that it hears.
struct Dial final : Component, AnimationEventListener {
    static void Describe(Type<Dial>& type) { type.Field("color", &Dial::color); }
    void WhenAnimationEvent(const AnimationEvent&, float weight) override { heard.push_back(weight); }

    Color color;
    std::vector<float> heard;
};

class Animating : public GameTest {
protected:
    // Registered in the constructor because the scene text names Dial, so the type must be known
    // before a test calls StartWith.
    Animating() { types.Add<Dial>("Dial"); }

    // Door lies inside Frame while Lamp hangs directly under Gate, which lets a mask on Frame take
    // one and leave the other. Door rests at y 1, so a test can tell an offset, which adds to the
    // rest, from a replaced position.
    void StartWith(const std::string& fields) {
        Start("[{name: Gate, id: gate, components: [Dial, Animator: " + fields +
              "], children: [{name: Frame, children: [{name: Door, position: [0, 1, 0]}]}, {name: Lamp, "
              "active: false}]}]");
        animator = Get<Animator>("Gate");
    }
    /// A clip that keeps an object at some x.
    static std::string At(const std::string& name, int x) {
        // Doubled braces are fmt's escape for literal ones: At("Door", 4) gives {tracks: {Door:
        // {offset: [4, 0, 0]}}}.
        return fmt::format("{{tracks: {{{}: {{offset: [{}, 0, 0]}}}}}}", name, x);
    }
    static float X(const char* name) { return Find(name)->LocalPosition().x; }

    Ref<Animator> animator;
};

TEST_F(Animating, ALoopDrivesPlacementsAndFieldsAndRaisesEachEventOnceAPass) {
    StartWith(R"({clip: {loop: true, length: 1, events: [{time: 0, name: Tick}], tracks: {
        Door: {offset: {0: 0, 0.5: [4, 0, 0], ease: Linear}, rotation: {0: 0, 1: [0, 360, 0], ease: Linear}},
        Lamp: {active: {0: false, 0.5: true}},
        .: {Dial.color: {0: "#000", 0.5: "#F00"}}}}})");
    // Ends 0.75 into the third pass. The offset has come halfway back from 4 at 0.5 to its first
    // key at the end of the loop, hence 2, and red likewise is at 0.5. The rotation is at three
    // quarters of 360, hence 270. The event at 0 has fired at 0, 1 and 2 s.
    Wait(2.75);
    EXPECT_NEAR(X("Door"), 2, 1e-3);
    EXPECT_EQ(Find("Door")->LocalPosition().y, 1);
    EXPECT_NEAR(Find("Door")->EulerAngles().y, 270, 0.1);
    EXPECT_TRUE(Find("Lamp")->IsActive());
    EXPECT_NEAR(Get<Dial>("Gate")->color.r, 0.5, 1e-3);
    EXPECT_THAT(Get<Dial>("Gate")->heard, ElementsAre(1, 1, 1));
}

TEST_F(Animating, TriggersAreUsedOnceAndWhatAStateLeavesOutReturnsToRest) {
    StartWith(R"({controller: {triggers: [Open], parameters: {Locked: 1}, states: [
        {name: Shut, transitions: [{to: Opened, when: [Open, not Locked], fade: 0.5}]},
        {name: Opened, clip: )" +
              At("Door", 4) + R"(, transitions: [{to: Shut}]}]}})");
    // Locked starts at 1, so the transition has to wait. The trigger stays set meanwhile and is
    // used up only when the transition is taken.
    animator->SetTrigger("Open");
    Wait(1);
    EXPECT_EQ(X("Door"), 0);
    animator->SetBool("Locked", false);
    // Half of the 0.5 s fade, so half of Door's offset of 4 shows.
    Wait(0.25);
    EXPECT_NEAR(X("Door"), 2, 1e-3);
    Wait(1);
    EXPECT_EQ(animator->CurrentState().name, "Shut");
    EXPECT_EQ(X("Door"), 0);
    // Shut has no clip. Once Door is back at rest the animator leaves it alone, and a position set
    // by hand stays.
    Find("Door")->SetLocalPosition({7, 0, 0});
    Frames();
    EXPECT_EQ(X("Door"), 7);
}

TEST_F(Animating, IsScrubbedAtSpeedZeroAndStartsAfreshAfterBeingInactive) {
    StartWith(R"({speed: 0, startState: Idle, controller: {states: [
        {name: Kick, clip: {tracks: {Door: {position: {0: 0, 2: 8, ease: Linear}}}}}, {name: Idle}]}})");
    // The time is a fraction of the clip: 0.25 of 2 s is 0.5 s, where the line from 0 to 8 is at
    // 2. At speed 0 the wait changes nothing.
    animator->PlayAt("Kick", 0.25f);
    Wait(1);
    EXPECT_FLOAT_EQ(X("Door"), 2);
    animator->speed = 2;
    // Kick is already the current state, so Play lets it run on from 0.25 and does not restart it.
    // Half a second at speed 2 is 1 s, or 0.5 of the clip, which makes 0.75.
    animator->Play("Kick");
    Wait(0.5);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.75, 1e-4);
    animator->Play("Punch");
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("no state \"Punch\"")));
    Find("Gate")->SetActive(false);
    Find("Gate")->SetActive(true);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
}

TEST_F(Animating, BlendsByAParameterUnderAMaskedLayer) {
    StartWith(
        "{controller: {parameters: {Speed: 0.25}, states: [{name: Move, blend: Speed, clips: [{at: 1, "
        "clip: " +
        At("Door", 8) + "}, {at: 0, clip: " + At("Door", 0) +
        "}]}], layers: [{weight: 0, mask: [Frame], states: [{name: Over, clip: {tracks: {Door: {offset: "
        "[10, 0, 0]}, Lamp: {offset: 5}}}}]}]}}");
    Frames();
    EXPECT_FLOAT_EQ(X("Door"), 2);
    // Layer 0 is the controller's own states, so the masked layer is 1. At half weight Door goes
    // from 2 towards 10 and gets to 6, while Lamp, outside the mask, keeps 0.
    animator->SetLayerWeight(1, 0.5f);
    Frames();
    EXPECT_FLOAT_EQ(X("Door"), 6);
    EXPECT_EQ(X("Lamp"), 0);
}

TEST_F(Animating, AGraphLaysAClipOverTheControllerAndWeighsItsEvents) {
    Write("clips/Wave",
          "AnimationClip: {tracks: {Door: {offset: [10, 0, 0]}}, events: [{time: 0.1, name: Step}]}");
    StartWith("{controller: {states: [{name: Idle, clip: " + At("Lamp", 1) + "}]}}");
    const auto wave = std::make_shared<ClipPlayable>(Content::Load<AnimationClip>("clips/Wave"));
    wave->duration = 0.5;
    const auto mixer = std::make_shared<LayerMixer>();
    // The controller's own output comes first and the clip is laid over it at 0.25, so Door shows
    // 2.5 of 10. Lamp, which the clip doesn't touch, keeps its full 1. The event carries the same
    // 0.25.
    mixer->inputs = {{animator->OwnPlayable()}, {wave, 0.25f}};
    animator->SetOutput(mixer);
    // Runs past the duration of 0.5, yet the finished clip still holds its pose in the mix.
    Wait(0.6);
    EXPECT_TRUE(wave->IsDone());
    EXPECT_FLOAT_EQ(X("Door"), 2.5f);
    EXPECT_FLOAT_EQ(X("Lamp"), 1);
    EXPECT_THAT(Get<Dial>("Gate")->heard, ElementsAre(0.25f));

    // An imposed pose replaces the whole mix for a single frame, after which the graph's 2.5
    // returns.
    animator->Impose(wave->clip, 0);
    Frames();
    EXPECT_FLOAT_EQ(X("Door"), 10);
    Frames();
    EXPECT_FLOAT_EQ(X("Door"), 2.5f);
}

TEST_F(Animating, MistakesAreFoundOnLoading) {
    const std::pair<const char*, const char*> cases[] = {
        {"{controller: {states: [{name: A, transitions: [{to: B}]}]}}", "no state \"B\""},
        {"{controller: {states: [{name: A, transitions: [{to: A, when: [Go]}]}]}}", "trigger \"Go\""},
        {"{startState: B, controller: {states: [{name: A}]}}", "no state \"B\""},
        {"{clip: {tracks: {Door: {Dial.colour: 1}}}}", "did you mean \"color\""},
        {"{clip: {tracks: {Door: {mirror: Lamp}}}}", "no tracks for \"Lamp\""}};
    for (const auto& [fields, mistake] : cases)
        EXPECT_THAT(ErrorOf([&] { StartWith(fields); }), HasSubstr(mistake));
}

}  // namespace
