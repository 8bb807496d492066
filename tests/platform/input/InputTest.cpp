/*
 * Feeds fingers, keys and focus changes into Input and checks what a frame sees of them.
 */
#include "platform/input/Input.h"
#include "support/GameTest.h"

using Inputs = GameTest;

TEST_F(Inputs, AQuickTapIsSeenAsAPressAndThenARelease) {
    Start();
    // Press and release arrive before one frame, so they are spread over two: Began, then Ended
    // with the move of 15 - 10 = 5. The third frame has no touch left.
    Input::ReportFinger(0, {10, 20}, true);
    Input::ReportFinger(0, {15, 20}, false);
    Frames();
    EXPECT_TRUE(Input::WentDown(KeyCode::Mouse0));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
    Frames();
    EXPECT_TRUE(Input::WentUp(KeyCode::Mouse0));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches().at(0).deltaPosition, Vec2(5, 0));
    Frames();
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(Inputs, OnlyTheFirstFingerIsTheMouseAndLosingFocusLiftsEverything) {
    Start();
    game->Key(KeyCode::A, true);
    game->Down({0.5f, 0.5f});
    Input::ReportFinger(1, {1, 1}, true);
    Frames();
    EXPECT_EQ(Input::MousePosition(), Vec2(270, 480));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    Ask("focus off");
    Ask("focus on");
    Frames();
    EXPECT_EQ(Input::Touches().at(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::WentUp(KeyCode::Mouse0) && Input::WentUp(KeyCode::A));
}
