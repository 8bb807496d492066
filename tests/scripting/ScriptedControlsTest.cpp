/*
 * Drives the interface components with simulated taps, keys and typed text, and checks what they
 * report or display. The tests cover buttons, pointer hits on panels and colliders, the touch
 * stick, an input field bound to a variable, a profile label and the canvas render mode. Scenes
 * come from Show() or Start(), input goes in through Ask() and game, and results are read from the
 * components or from Said().
 */
#include "../platform/interface/InterfaceFixture.h"
#include "platform/content/Copy.h"
#include "platform/input/Input.h"
#include "platform/interface/Canvas.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/render/Camera.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/core/Hooks.h"
#include "scripting/interface/ButtonActions.h"
#include "scripting/interface/GameProfileUI.h"
#include "scripting/interface/InputFieldVariable.h"
#include "scripting/interface/TouchStick.h"
#include "scripting/saves/SaveLoadManager.h"

using namespace Tessarin;

using ScriptedControls = InterfaceFixture;

TEST_F(ScriptedControls, ButtonActionsTakeOverTheEventSystemAndAnswerTheLeftButtonOnly) {
    Show(R"(
  - {name: Old, components: [EventSystem, InputModule]}
  - {name: Eye, components: [Camera]}
  - {name: Go, rect: [200, 80], components: [Image, ButtonActions]})");
    const Ref<EventSystemManager> manager = EventSystemManager::Instance();
    // Exactly one EventSystem may remain, the one on the manager's own object; the one on Old has
    // to be gone.
    ASSERT_THAT(FindAll<EventSystem>(), ElementsAre(manager->Owner()->Get<EventSystem>()));
    // Eye has a Camera but no HookCamera in the scene, so the marked camera has to be found
    // without one.
    EXPECT_EQ(HookCamera::Marked(), Find("Eye"));
    std::vector<Ref<SceneObject>> invokers;
    Get<ButtonActions>("Go")->onClick.Add(manager, [&](Ref<SceneObject> by) { invokers.push_back(by); });

    EXPECT_FALSE(manager->IsPointerOverUI());
    Ask("tap Go");
    EXPECT_TRUE(manager->IsPointerOverUI());
    // No pointer with the id 7 has touched anything, and asking for it gives null.
    EXPECT_FALSE(manager->GetPointerSceneObject(7));
    game->Key(KeyCode::Mouse1, true);
    game->Key(KeyCode::Mouse1, false);
    // From here the button must ignore the Return key as well. The single invoker expected below
    // is from the tap alone.
    Get<ButtonActions>("Go")->interactable = false;
    game->Key(KeyCode::Return, true);
    EXPECT_THAT(invokers, ElementsAre(Find("Go")));
}

TEST_F(ScriptedControls, ThePointerReachesCollidersThatTheInterfaceDoesNotCover) {
    Start(R"(
- {name: Eye, position: [0, 0, -10], components: [Camera, Trigger]}
- {name: Crate, components: [BoxCollider]}
- {template: templates/ui/Canvas, children: [template: templates/ui/Panel]})");
    const Ref<EventSystemManager> manager = EventSystemManager::Instance();
    Ask("tap Crate");
    EXPECT_EQ(manager->GetPointerSceneObject(), Find("Panel"));
    // With the panel out of the way the same tap falls through to the collider. A collider is not
    // interface, so IsPointerOverUI() stays false.
    Find("Panel")->SetActive(false);
    Ask("tap Crate");
    EXPECT_EQ(manager->GetPointerSceneObject(), Find("Crate"));
    EXPECT_FALSE(manager->IsPointerOverUI());
}

TEST_F(ScriptedControls, AnEventSystemWokenMidSceneStillReachesColliders) {
    Start(R"(
- {name: Eye, position: [0, 0, -10], components: [Camera]}
- {name: Crate, active: false, components: [BoxCollider, Trigger: {on: IgniterMouseLeftClick, do: [ActionDebugName]}]})");
    Frames(2);
    // Nothing so far has needed an EventSystem. Waking Crate has to bring one, along with whatever
    // lets the camera hit colliders.
    ASSERT_FALSE(FindFirst<EventSystem>());
    Find("Crate")->SetActive(true);
    Ask("tap Crate");
    EXPECT_EQ(Said(), "Crate");
}

TEST_F(ScriptedControls, TheTouchStickPointsAtTheFingerWhateverItsPivot) {
    for (const float pivot : {0.0f, 0.5f, 1.0f}) {
        Start();
        CopyOf(Resources::Load<SceneObject>("Tessarin/Input/TouchStick"));
        Get<RectTransform>("Stick")->pivot = Vec2(pivot);
        Get<RectTransform>("Stick")->SetAnchoredPosition({200, 200});
        Frames();
        const Ref<TouchStick> stick = Get<TouchStick>("Stick");
        // The centre does not depend on the pivot, unlike the position, so the same offsets hold
        // for all three pivots.
        const Vec2 middle = Get<RectTransform>("Stick")->WorldCenter();
        // Half deflection at 42.5 units means that full deflection is at 85.
        game->Down(At(middle.x + 42.5f, middle.y));
        EXPECT_NEAR(glm::distance(stick->GetDirection(), Vec2(0.5f, 0)), 0, 1e-3f) << pivot;
        game->Move(At(middle.x, middle.y + 300));
        // The finger is 300 units up, far beyond full deflection, so the knob stops at 170 / 3,
        // about 56.7 units.
        EXPECT_NEAR(Get<RectTransform>("Knob")->AnchoredPosition().y, 170 / 3.0f, 0.1f);
        game->Up();
        EXPECT_EQ(stick->GetDirection(), Vec2(0));
    }
}

TEST_F(ScriptedControls, TypingWritesTheVariable) {
    Show(R"(
  - name: Name
    id: name
    rect: [300, 60]
    components:
      - Image
      - LocalVariables: {references: [{name: who, type: String, value: Zoë}]}
      - InputFieldVariable: {variable: {local: who, on: $name}, textComponent: $text, characterLimit: 4}
    children: [{name: Text, id: text, components: [Text]}])");
    // Runs a frame after the text so that the field has handled it before the variable is read.
    const auto type = [&](const char* text) {
        Input::ReportText(text);
        Frames();
        return Get<InputFieldVariable>("Name")->variable.Get().ToString();
    };
    // The field has not been tapped yet, so the typed x goes nowhere.
    EXPECT_EQ(type("x"), "Zoë");
    EXPECT_EQ(Ask("texts"), R"(["Zoë"])");
    Ask("tap Name");
    game->Key(KeyCode::Backspace, true);
    // Backspace removes ë as one character, although it takes two bytes, and leaves "Zo". Of "rño"
    // just "rñ" fits the limit of 4 characters, which are counted the same way.
    EXPECT_EQ(type("rño"), "Zorñ");
    game->Key(KeyCode::Return, true);
    // Return ended the editing, so the backspace in the text no longer deletes anything.
    EXPECT_EQ(type("\b"), "Zorñ");
}

TEST_F(ScriptedControls, AProfileLabelFollowsItsOwnSaves) {
    Show(R"(
  - {name: Number, id: number, components: [Text]}
  - {name: Date, id: date, components: [Text, GameProfileUI: {profile: 2, textProfile: $number, textDate: $date}]})");
    SaveLoadManager::Instance()->Save(1);
    // The date text stays empty, because the save was of profile 1 and the label shows profile 2.
    EXPECT_EQ(Ask("texts"), R"(["02"])");
    SaveLoadManager::Instance()->Save(2);
    // Read without running a frame, so Save() itself must have refreshed the label. The dots
    // accept any character, which keeps the check independent of the clock.
    EXPECT_THAT(Get<Text>("Date")->text, testing::MatchesRegex("../../.... ..:.."));
}

TEST_F(ScriptedControls, ACanvasTakesTheRenderModeOfTheSettings) {
    // The mode has to be set before the scene starts, since the canvas takes it up from the
    // settings.
    prepare = [] {
        DatabaseGeneral::Load()->generalRenderMode = DatabaseGeneral::GENERAL_SCREEN_SPACE::ScreenSpaceCamera;
    };
    Start(R"(
- {name: Eye, position: [3, 4, 5], rotation: [20, 40, 0], components: [Camera, HookCamera]}
- template: templates/ui/Canvas
  components: [CanvasRenderMode]
  children: [{name: Corner, rect: {anchor: [0.25, 0.75], size: 10}}])");
    Frames();
    const Vec3 seen = Get<Camera>("Eye")->WorldToViewportPoint(Find("Corner")->Position());
    // The anchor (0.25, 0.75) must appear at just that point of the view, at depth 1, however the
    // camera is moved and turned.
    EXPECT_NEAR(glm::distance(seen, Vec3(0.25f, 0.75f, 1)), 0, 1e-3f);
}
