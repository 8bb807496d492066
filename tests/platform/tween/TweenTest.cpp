/*
 * Covers easing functions, curves read from YAML, tweens started from code and the TweenAnimation
 * component. The fixture starts a scene with a single Box, and its tests advance time and compare
 * the box with values worked out from the easing. Unless a test sets an ease, the expected numbers
 * follow a quadratic ease-out, which has covered 0.75 of the way at half time.
 */
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "scripting/core/Easing.h"
#include "support/GameTest.h"

namespace {

Curve ReadCurve(const std::string& yaml) {
    return Reader(Form::Content).Read<Curve>(ParseYaml(yaml, "curve"));
}

TEST(Eases, RunFromStartToEndThroughTheirKnownValues) {
    // The ends are compared exactly, for every member of the enum. A bare exponential ease would
    // miss this: 2^(10(t-1)) is about 0.001 at 0, not 0.
    for (const auto& [name, number] : EnumOf<Ease>().members) {
        EXPECT_EQ(Eased(static_cast<Ease>(number), 0), 0) << name;
        EXPECT_EQ(Eased(static_cast<Ease>(number), 1), 1) << name;
    }
    // Shares may leave the range 0 to 1, as ElasticOut and BackIn show. QuintOutIn at 0.75 is
    // halfway through its second, easing-in half: 0.5 + 0.5 * 0.5^5 = 0.515625.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::QuadIn, 0.5f, 0.25f},         {Ease::CubicOut, 0.5f, 0.875f},
        {Ease::QuartInOut, 0.25f, 0.03125f}, {Ease::QuintOutIn, 0.75f, 0.515625f},
        {Ease::SineIn, 0.5f, 0.292893f},     {Ease::ExpoIn, 0.5f, 0.03125f},
        {Ease::CircIn, 0.6f, 0.2f},          {Ease::ElasticOut, 0.5f, 1.015625f},
        {Ease::BackIn, 0.5f, -0.087697f},    {Ease::BounceOut, 0.5f, 0.765625f}};
    for (const auto& [ease, t, share] : cases) EXPECT_NEAR(Eased(ease, t), share, 1e-5) << EnumName(ease);
    EXPECT_FLOAT_EQ(Tessarin::Core::Easing::QuadInOut(10, 30, 0.25f), 12.5f);
}

TEST(Curves, ReadEveryFormAndHoldTheirEnds) {
    // Keys may come in any order, and times outside them take the nearest end's value. Without an
    // ease the segment is smoothed: a quarter of the way from 0 to 8 gives 3 * 0.25^2 - 2 * 0.25^3
    // = 0.15625, hence 1.25, where Linear gives 2. Step keeps the earlier key's value until the
    // next key.
    const std::tuple<const char*, float, float> cases[] = {
        {"3", 9, 3},
        {"[]", 1, 0},
        {"{0: 1, 2: 5}", -1, 1},
        {"{2: 5, 0: 1}", 3, 5},
        {"{0: 0, 2: 8}", 0.5f, 1.25f},
        {"[[0, 0], [1, 1], [2, 1]]", 1.5f, 1},
        {"{0: 0, 2: 8, ease: Linear}", 0.5f, 2},
        {"{keys: [[0, 0], [1, 4], [2, 8]], ease: Step}", 1.9f, 4}};
    for (const auto& [yaml, time, value] : cases)
        EXPECT_FLOAT_EQ(ReadCurve(yaml).Evaluate(time), value) << yaml;
}

class Tweening : public GameTest {
protected:
    void SetUp() override {
        Start("[{name: Box}]");
        box = Find("Box");
    }
    float X() const { return box->LocalPosition().x; }

    Ref<SceneObject> box;
};

TEST_F(Tweening, StartsFromWhatItFindsAfterItsDelayAndCompletesOnce) {
    int completions = 0;
    const Tween tween =
        Tweens::Move(box, {10, 0, 0}, 1).SetDelay(0.5f).OnComplete({box, [&] { ++completions; }});
    Wait(0.25);
    // Moving the box during the delay shows that the start is read when the delay ends. Half a
    // second into the move it stands at 2 + 8 * 0.75 = 8.
    box->SetPosition({2, 0, 0});
    Wait(0.75);
    EXPECT_NEAR(X(), 8, 1e-4);
    EXPECT_THAT(Ask("stats"), HasSubstr("\"tweens\":1"));
    Wait(0.5);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(tween);
    Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, GoesBackAndForthBySpeedAndPauses) {
    // When speed based, the 8 is units per second, so 4 units take 0.5 s and the two loops 1 s. At
    // 0.75 s the box is halfway back, at 2.
    const Tween tween =
        Tweens::Move(box, {4, 0, 0}, 8).SetSpeedBased().SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Wait(0.75);
    EXPECT_NEAR(X(), 2, 1e-4);
    tween.TogglePause();
    Wait(1);
    EXPECT_NEAR(X(), 2, 1e-4);
    tween.TogglePause();
    Wait(0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(Tweening, OnlyUnscaledOnesRunWhilePlayIsStopped) {
    Time::SetScale(0);
    bool called = false;
    // The delayed call runs on unscaled time, while the move below follows the scale and stays
    // put.
    Tweens::DelayedCall(0.5f, {box, [&] { called = true; }});
    Tweens::Move(box, {1, 0, 0}, 0.1f);
    Wait(0.5);
    EXPECT_TRUE(called);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweening, DiesQuietlyByIdByTargetOrWithItsTarget) {
    const Ref<SceneObject> other = SceneObject::Make("Other");
    // The callback is bound to box, not other, so destroying other leaves the callback's own
    // target alive.
    const Callback<> fail{box, [] { ADD_FAILURE(); }};
    Tweens::Scale(other, Vec3(2), 0.5f).OnComplete(fail);
    Tweens::Scale(box, Vec3(2), 0.5f).SetId("grow").OnComplete(fail);
    Tweens::Move(box, {1, 0, 0}, 0.5f).OnComplete(fail);
    Destroy(other);
    Tweens::KillById("grow");
    Frames(2);
    EXPECT_FALSE(Tweens::IsTweeningId("grow"));
    // Only the move is left: the two scalings ended with their target and by id. The wait after
    // the last kill outlasts the 0.5 s durations, so a surviving tween would reach its failing
    // callback.
    EXPECT_EQ(Tweens::Count(), 1);
    Tweens::Kill(box);
    Wait(1);
}

TEST_F(Tweening, PunchesShakesAndWholeTurnsEndWhereTheyBegan) {
    Tweens::PunchScale(box, Vec3(1), 0.5f, 8);
    Tweens::ShakePosition(box, 0.5f, 1);
    Tweens::LocalRotateBy(box, {0, 720, 0}, 0.5f).SetEase(Ease::Linear);
    Frames(4);
    EXPECT_GT(box->LocalScale().x, 1.8f);
    EXPECT_GT(glm::length(box->Position()), 0.3f);
    // Four frames of 1/60 s at 720 degrees per 0.5 s make 96 degrees.
    EXPECT_NEAR(box->EulerAngles().y, 96, 0.1);
    Wait(0.5);
    // Scale and position are compared exactly, so the punch and the shake must restore their
    // starting values without leaving a remainder.
    EXPECT_EQ(box->LocalScale(), Vec3(1));
    EXPECT_EQ(box->Position(), Vec3(0));
    EXPECT_NEAR(box->Forward().z, 1, 1e-4);
}

TEST_F(Tweening, ChangesAMaterialsProperties) {
    const auto material = DataAsset::Make<Material>();
    Tweens::MaterialFloat(material, "_Dissolve", 1, 1);
    Tweens::MaterialColor(material, Color::Black(), 1);
    Wait(0.5);
    EXPECT_NEAR(material->GetFloat("_Dissolve"), 0.75, 1e-4);
    // The colour goes from white to black, so 0.75 of the way leaves 0.25.
    EXPECT_NEAR(material->MainColor().g, 0.25, 1e-4);
}

TEST_F(Tweening, TheComponentPlaysAgainAndIsRetunedWithoutDrifting) {
    Start(R"(
      - name: Box
        scale: 2
        components:
          - TweenAnimation: {property: scale, mode: From, value: 0, ease: Linear,
                             onComplete: [{target: $lamp, call: SetActive, with: false}]}
      - {name: Lamp, id: lamp})");
    const auto animation = Get<TweenAnimation>("Box");
    // Looks the box up by name, since the fixture's box came from the scene that SetUp started.
    const auto size = [] { return Find("Box")->LocalScale().y; };
    // Mode From runs from the given value to the scale set in the scene, 0 to 2, and applies the
    // start at once.
    EXPECT_EQ(size(), 0);
    Wait(0.5);
    animation->SetEndValue(4);
    // The tween is rebuilt while the box is partway. It must still aim for the original 2, not the
    // scale of that moment, so halfway from 4 it shows 3.
    animation->CreateTween();
    animation->Play();
    Wait(0.5);
    EXPECT_NEAR(size(), 3, 1e-4);
    Wait(0.5);
    EXPECT_EQ(size(), 2);
    EXPECT_FALSE(Find("Lamp")->IsActive());
    animation->Restart();
    Wait(0.25);
    // Restart uses the new value too: 4 - 2 * 0.25 = 3.5.
    EXPECT_NEAR(size(), 3.5f, 1e-4);
}

}  // namespace
