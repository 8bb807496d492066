/*
 * Tries small scene components one at a time, each in a scene of its own written out in the test.
 * Most tests keep a Ref to an object, let frames or time pass and look at the result; a Ref tests
 * false once its object is destroyed, which is how removal is seen. Singletons such as
 * SoundManager are reached through Instance() and exist only after Start has built the scene that
 * holds them.
 */
#include "foundation/behaviours/SharedFloatingStick.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/theme/ColorManager.h"
#include "foundation/theme/FontManager.h"
#include "foundation/utils/InterfaceExtensions.h"
#include "foundation/utils/NavMeshExtensions.h"
#include "platform/physics/RigidBody.h"
#include "support/GameTest.h"

namespace {

using SmallBehaviours = GameTest;

TEST_F(SmallBehaviours, EventsFollowTheParentAndATimedObjectGoes) {
    Start(R"(
  - {name: lamp, id: lamp, active: false}
  - name: parent
    children:
      - name: child
        components:
          - SendEventOnActivate: {events: [{target: $lamp, call: SetActive, with: true}]}
          - SendEventOnDeactivate: {events: [{target: $lamp, call: SetActive, with: false}]}
  - {name: brief, components: [TimedDestroy: {destroyTime: 1}]}
  - {name: briefest, components: [TimedDestroy: {destroyTime: 0}]}
  - {name: stowed, components: [TimedDestroy: {destroyTime: 1}]}
  - {name: stowedAtOnce, components: [TimedDestroy: {destroyTime: 0}]}
)");
    const Ref<SceneObject> briefest = Find("briefest");
    const Ref<SceneObject> stowed = Find("stowed");
    const Ref<SceneObject> stowedAtOnce = Find("stowedAtOnce");
    Frames();
    EXPECT_TRUE(briefest) << "no delay is the next frame";
    // Both are switched off before their time is up, so their removal cannot depend on the object
    // being active.
    stowed->SetActive(false);
    stowedAtOnce->SetActive(false);
    Frames();
    EXPECT_FALSE(briefest);
    EXPECT_FALSE(stowedAtOnce) << "an inactive object goes all the same";
    // Only the parent is switched, so the child's events must follow its state in the hierarchy.
    // False comes first because the parent is already active.
    for (const bool active : {false, true}) {
        Find("parent")->SetActive(active);
        EXPECT_EQ(Find("lamp")->IsActive(), active);
    }
    const Ref<SceneObject> brief = Find("brief");
    // 0.9 s and the few frames before it stay below the destroyTime of 1; the next 0.2 s go past
    // it.
    Wait(0.9);
    EXPECT_TRUE(brief);
    EXPECT_TRUE(stowed);
    Wait(0.2);
    EXPECT_FALSE(brief);
    EXPECT_FALSE(stowed) << "an inactive object goes all the same";
}

TEST_F(SmallBehaviours, ADragTurnsTheObjectOnlyWhileActive) {
    Start("[{name: car, id: car, components: [RotateOnDrag: {rotatedObject: $car, dragAxis: [1, 1]}]}]");
    const std::string drag = "call car RotateOnDrag.HandleDrag '{delta: [30, 5]}'";
    // This drag comes before Active is set and must do nothing; had both drags counted, the turn
    // would be 60. Of the delta (30, 5) only the larger part turns the car, although both axes are
    // given.
    Ask(drag);
    Ask("call car RotateOnDrag.Active true");
    Ask(drag);
    EXPECT_NEAR(glm::distance(Find("car")->EulerAngles(), Vec3(0, 30, 0)), 0, 0.01);
}

TEST_F(SmallBehaviours, AWandererKeepsMovingUntilDisabled) {
    Start("[{name: ghost, components: [EsphereRandomMotion]}]");
    const auto movesOn = [&] {
        const Vec3 before = Find("ghost")->Position();
        Wait(1.5);
        return Find("ghost")->Position() != before;
    };
    // The second call shows that the ghost does not settle after its first stretch of movement.
    EXPECT_TRUE(movesOn() && movesOn());
    Ask("call ghost EsphereRandomMotion.enabled false");
    EXPECT_FALSE(movesOn());
}

TEST_F(SmallBehaviours, AnExplosionPushesWhatIsInRangeAndEndsWithItsEffect) {
    Start(R"(
  - {name: near, position: [2, 0, 0], components: [SphereCollider, RigidBody: {useGravity: false}]}
  - {name: far, position: [9, 0, 0], components: [SphereCollider, RigidBody: {useGravity: false}]}
  - name: bang
    components: [explosionScript: {explosionForce: 100, explosionRange: 5, destroyOnEnd: true}]
    children: [{name: smoke, components: [ParticleEffect: {duration: 0.5}]}]
)");
    const Ref<SceneObject> bang = Find("bang");
    // Outlasts the smoke's 0.5 s, which is what the explosion waits for before it goes. Without
    // gravity, any velocity of the two bodies comes from the blast: one is 2 away, within the
    // range of 5, the other 9.
    Wait(0.6);
    EXPECT_GT(Get<RigidBody>("near")->velocity.x, 0);
    EXPECT_EQ(Get<RigidBody>("far")->velocity, Vec3(0));
    EXPECT_FALSE(bang);
}

TEST_F(SmallBehaviours, OnlyTheFirstSharedStickStays) {
    Start("[{name: stick, repeat: {count: 2}, components: [RectTransform, SharedFloatingStick]}]");
    EXPECT_EQ(FindAll<Ferrowick::tools::SharedFloatingStick>().size(), 1u);
    // Of the two sticks in the scene the earlier one remains, so the later one gives way instead
    // of taking over.
    EXPECT_EQ(Ferrowick::tools::SharedFloatingStick::Instance()->Owner()->name, "stick 1");
}

TEST_F(SmallBehaviours, LoopsShareAPoolAndTheSwitchAlwaysMutes) {
    Write("templates/Source", "object: {name: Source, components: [AudioSource]}");
    Start(R"(
  - name: sounds
    components:
      - ObjectPooler: {itemsToPool: [{itemName: LoopAudioSource, objectToPool: templates/Source, amountToPool: 1}]}
      - AudioSource
      - SoundManager: {audios: [{audioName: fire, clip: sounds/fire}, {audioName: water, clip: sounds/water}]}
)");
    const Ref<SoundManager> sounds = SoundManager::Instance();
    const Ref<AudioSource> pooled = Get<AudioSource>("Source");
    sounds->PlaySound("thunder");
    // An unknown name is reported as a problem and does not throw.
    EXPECT_THAT(Problems(), ElementsAre("audio clip does not exist"));

    sounds->PlayLoopSound("fire", 1);
    // The pool holds a single source, which fire already has. Water finds none free and must leave
    // fire playing.
    sounds->PlayLoopSound("water", 1);
    EXPECT_EQ(pooled->clip->AssetName(), "fire");
    sounds->StopLoopSound("fire");
    EXPECT_FALSE(pooled->IsPlaying());
    sounds->PlayLoopSound("water", 1);
    // Water now plays on the source that fire used before. Stopping fire again must not silence
    // it, so a stopped loop may not hold on to its source.
    sounds->StopLoopSound("fire");
    EXPECT_TRUE(pooled->IsPlaying() && pooled->loop);

    sounds->SetSound(true);
    EXPECT_TRUE(AudioListener::IsPaused());
}

TEST_F(SmallBehaviours, TheThemeTintsItsMaterialWhileItLivesAndEachFontIsFound) {
    Write("materials/Wall", "Material: {_ColorLow: '#FFFFFF'}");
    Start(R"(
  - {template: templates/Managers}
  - name: theme
    components: [ColorManager: {globalMaterial: materials/Wall, obstacleColors: [color: '#FF0000', color: '#00FF00']}]
)");
    const Ref<ColorManager> theme = ColorManager::Instance();
    const Ref<Material> wall = theme->globalMaterial;
    // Neither obstacle colour contains blue, so a blue of 0 shows the tint whichever of them is
    // used.
    EXPECT_EQ(wall->GetColor("_ColorHigh").b, 0);
    EXPECT_NE(theme->PlayerColorData().color, theme->OtherColorData().color);
    Destroy(theme);
    // The material outlives the theme, so the theme has to put back the white it found there when
    // it is destroyed.
    Frames();
    EXPECT_EQ(wall->GetColor("_ColorLow"), Color::White());

    // Goes through the enumeration itself, so a font type added without a font fails here under
    // its own name.
    for (const auto& [name, type] : EnumOf<FontType>().members) {
        EXPECT_TRUE(FontManager::Instance()->GetFont(static_cast<FontType>(type))) << name;
    }
}

TEST_F(SmallBehaviours, AButtonHasOneActionAndHidesOnlyWithNeitherTextNorAction) {
    Start(
        "[{name: button, components: [RectTransform, Button], children: [{name: label, components: "
        "[Text]}]}]");
    const Ref<Button> button = Get<Button>("button");
    const auto shownWith = [&](const std::string& text, Callback<> action) {
        Utils::Extensions::SetButtonDetails(button, text, action, Color::Black());
        return button->Owner()->IsActive();
    };
    EXPECT_FALSE(shownWith("", nullptr));
    EXPECT_TRUE(shownWith("Go", nullptr));
    EXPECT_EQ(Get<Text>("label")->text, "Go");
    // The second action replaces the first: one click says "new" and not "old new". An action
    // without text is also enough to show the button.
    for (const char* word : {"old", "new"})
        EXPECT_TRUE(shownWith("", {button, [word] { Log::Info("{}", word); }}));
    button->onClick.Raise();
    EXPECT_EQ(Said(), "new");
}

TEST_F(SmallBehaviours, RandomGroundIsOnTheMeshEvenWhenNoRayHits) {
    Start(
        "[{name: floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [10, 1, 10]}, "
        "NavigationMesh]}]");
    // The floor reaches from x = -5 to 5. Around 0 the bounds lie above it; around 30 there is
    // nothing below, and the point must still come from the mesh, so x is at most min(32, 5) = 5.
    for (const float x : {0.0f, 30.0f}) {
        const Vec3 point = Utils::NavMeshExtensions::GetPointWithinBoundsXZ({{x, 0, 0}, {4, 6, 4}}, 1);
        EXPECT_NEAR(point.y, 0, 0.25) << x;
        EXPECT_LE(point.x, std::min(x + 2, 5.0f));
    }
}

}  // namespace
