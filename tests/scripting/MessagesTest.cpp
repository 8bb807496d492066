/*
 * Tests the messages that actions show on the screen: a shared box at a fixed place, and bubbles
 * that float over an object. The tests start a list of actions, run to chosen moments and look at
 * the box's opacity, text and voice. Much of it is about a message that ends late and must not
 * close the box of another.
 */
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/graphics/Text.h"
#include "scripting/lists/IAction.h"
#include "scripting/messages/SimpleMessageManager.h"
#include "support/GameTest.h"

using OnScreenMessages = GameTest;

TEST_F(OnScreenMessages, TheBoxStaysOpenBetweenTwoInARow) {
    Start(R"(
  - name: a
    components:
      - Actions:
          - ActionSimpleMessageShow: {message: One, time: 1}
          - ActionSimpleMessageShow: {message: Two, time: 1, color: "#FF0000"})");
    Ask("call a Actions.Execute");
    Wait(0.5);
    EXPECT_EQ(Get<Text>("Box/Text")->text, "One");
    // Looks at each frame across the change at 1 s, since a box that closes and opens again could
    // do so between two longer waits.
    for (; Time::Now() < 2; Frames()) ASSERT_EQ(Get<CanvasGroup>("Box")->alpha, 1) << Time::Now();
    EXPECT_EQ(Get<Text>("Box/Text")->text, "Two");
    EXPECT_EQ(Get<Text>("Box/Text")->color, Color(1, 0, 0));
    Wait(0.5);
    EXPECT_EQ(Get<CanvasGroup>("Box")->alpha, 0);
}

TEST_F(OnScreenMessages, StoppingOneEndsItsVoiceAndNotItsNextRun) {
    Start(
        "[{name: a, components: [Actions: [ActionSimpleMessageShow: {message: Hi, audioClip: "
        "sounds/menu}]]}]");
    Ask("call a Actions.Execute");
    Wait(0.5);
    EXPECT_TRUE(Get<AudioSource>("voice_1")->IsPlaying());
    Get<Tessarin::IAction>("a")->Stop();
    Frames();
    EXPECT_FALSE(Get<AudioSource>("voice_1")->IsPlaying());
    Wait(0.5);
    EXPECT_EQ(Get<CanvasGroup>("Box")->alpha, 0);
    Ask("call a Actions.Execute");
    // Long enough for something left over from the stopped run to close the box of this one, if it
    // were not cancelled.
    Wait(1.9);
    EXPECT_EQ(Get<CanvasGroup>("Box")->alpha, 1);
}

TEST_F(OnScreenMessages, OneWhoseSceneWentLeavesTheNextScenesBoxAlone) {
    Write("scenes/Next",
          "objects: [{name: b, components: [Actions: [ActionSimpleMessageShow: {message: Two, time: 5}]]}]");
    // The list outlives its scene, so its message of 1 s runs out while the next scene's message
    // is showing.
    Start(
        "[{name: a, components: [PersistAcrossScenes, Actions: [ActionSimpleMessageShow: {message: One, "
        "time: 1}]]}]");
    Ask("call a Actions.Execute");
    Wait(0.5);
    Scenes::Load("Next");
    Frames();
    Ask("call b Actions.Execute");
    Wait(1.5);
    EXPECT_EQ(Ask("get a IActionsList.isExecuting"), "false");
    EXPECT_EQ(Get<Text>("Box/Text")->text, "Two");
    EXPECT_EQ(Get<CanvasGroup>("Box")->alpha, 1);
    EXPECT_EQ(FindAll<Tessarin::Messages::SimpleMessageManager>().size(), 1u);
}

TEST_F(OnScreenMessages, AFloatingOneFacesTheCameraAndGoesInRealTime) {
    Start(R"(
  - {name: Eye, position: [10, 2, 0], components: [Camera]}
  - name: a
    id: speaker
    components:
      - Actions:
          - ActionFloatingMessage: {message: Nobody}
          - ActionFloatingMessage: {message: Help, target: $speaker})");
    // Stops game time, so what still moves below goes by real time.
    Time::SetScale(0);
    Ask("call a Actions.Execute");
    // The message without a target takes up no time, so "Help" is already showing and has its 2 s
    // from the start.
    Wait(1.6);
    const auto message = Find("a/FloatingMessage");
    EXPECT_EQ(message->GetInChildren<Text>()->text, "Help");
    EXPECT_EQ(message->Position(), Vec3(0, 2, 0));
    // Text is read looking along its forward direction, so facing a camera at x = 10 means
    // pointing to -x.
    EXPECT_NEAR(message->Forward().x, -1, 0.001f);
    EXPECT_EQ(Find("Bubble")->LocalScale().x, 1);
    // At 1.95 s the bubble is shrinking, and at 2.05 s it is gone.
    Wait(0.35);
    EXPECT_LT(Find("Bubble")->LocalScale().x, 0.5f);
    Wait(0.1);
    EXPECT_FALSE(message);
    // The bubble is gone, but the list is still executing while game time stands still.
    EXPECT_EQ(Ask("get a IActionsList.isExecuting"), "true");
}
