/*
 * Follows screen covers through a transition: close, load or cut, call back, leave. The fixture
 * starts transitions either directly through TransitionsManager or through an action on an object,
 * with callbacks that log what was true when they ran. Checks at chosen frames rely on a rate of
 * 60 frames a second, so a half-second fade takes 30 frames. A cover that has finished must be
 * gone from the manager's container.
 */
#include "platform/core/Time.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/graphics/Image.h"
#include "scripting/transitions/TransitionsManager.h"
#include "support/GameTest.h"

using Tessarin::Transitions::TransitionsManager;

namespace {

class Covers : public GameTest {
protected:
    Covers() {
        for (const char* scene : {"scenes/Next", "scenes/Other"}) Write(scene, "objects: []");
    }

    // The action runs at once, by a direct call. The doubled braces are how fmt writes single
    // ones.
    void StartWith(std::string_view action) {
        Start(fmt::format("[{{name: a, components: [Actions: [{}]]}}]", action));
        Ask("call a Actions.Execute");
    }

    /// Its callback says which scene is active.
    static Ref<SceneObject> Load(const std::string& cover, const std::string& scene, float duration = 0.5f) {
        return TransitionsManager::Instance()->StartTransition(
            Cover(cover), scene, LoadMode::Single, duration,
            Callback<>::Unowned([] { Log::Info("in {}", Scenes::Active()->Name()); }));
    }

    static Ref<SceneObject> Cover(const std::string& name) {
        return Resources::Load<SceneObject>("Tessarin/Transitions/" + name);
    }
    static size_t CoverCount() { return TransitionsManager::Instance()->container->Children().size(); }
};

}  // namespace

TEST_F(Covers, HideTheScreenForTheLoadAndThenLeave) {
    Start();
    const auto group = Load("ColorFade", "Next")->Get<CanvasGroup>();
    // A quarter of a second into a half-second fade: the cover is half opaque and the load must
    // not have happened.
    Frames(15);
    EXPECT_NEAR(group->alpha, 0.5f, 0.1f);
    EXPECT_FALSE(Scenes::IsLoaded("Next"));
    Frames(15);
    EXPECT_TRUE(Scenes::IsLoaded("Next"));
    EXPECT_NEAR(group->alpha, 1, 0.01f);
    // The scene is in, but the callback comes one frame later.
    EXPECT_EQ(Said(), "");
    Frames();
    EXPECT_EQ(Said(), "in Next");
    Frames(15);
    EXPECT_NEAR(group->alpha, 0.5f, 0.1f);
    // One frame more than the remaining 15, for the cover to be removed.
    Frames(16);
    EXPECT_EQ(CoverCount(), 0u);
}

TEST_F(Covers, ASecondTransitionDropsTheFirst) {
    Start();
    const auto first = Load("ColorFade", "Next");
    Wait(0.25);
    Load("ColorShape", "Other");
    // The first cover is dropped mid-fade, before its load, so Next is not loaded and its callback
    // does not run.
    EXPECT_FALSE(first->IsActive());
    Wait(2);
    EXPECT_EQ(Said(), "in Other");
}

TEST_F(Covers, LeaveAfterALoadThatCannotStart) {
    for (const char* cover : {"ColorFade", "ColorLoading"}) {
        Start();
        Load(cover, "Nowhere");
        // Half a second to close and half to leave, with a little to spare. A failed load must not
        // leave the screen covered, and the callback still runs, in the old scene.
        Wait(1.1);
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Nowhere"))) << cover;
        EXPECT_EQ(Said(), "in Test") << cover;
        EXPECT_EQ(CoverCount(), 0u) << cover;
    }
}

TEST_F(Covers, TheBarFollowsTheLoad) {
    StartWith("ActionLoadSceneLoading: {scene: Next, mode: Additive}");
    std::vector<float> widths;
    // The bar becomes null when its cover is removed, which ends the loop; the time limit ends it
    // if that fails to happen.
    for (const auto bar = Find("Track/Bar"); bar && Time::Now() < 2; Frames()) {
        // Records just the changes, so the result does not depend on how many frames a width
        // lasts.
        if (widths.empty() || widths.back() != bar->LocalScale().x) widths.push_back(bar->LocalScale().x);
    }
    EXPECT_THAT(widths, ElementsAre(0, 0.5f, 1));
    EXPECT_TRUE(Scenes::IsLoaded("Next") && Scenes::IsLoaded("Test"));
}

TEST_F(Covers, TakeTheirLooksFromTheAction) {
    StartWith(
        R"(ActionLoadSceneShape: {scene: Next, fillMethod: Radial360, fillOrigin: 2, color: "#FF0000"})");
    // The action only hands the transition over, so its list has finished while the cover is still
    // closing.
    EXPECT_EQ(Ask("get a IActionsList.isExecuting"), "false");
    Wait(0.5);
    const auto image = Get<Image>("ColorShape");
    EXPECT_EQ(image->color, Color(1, 0, 0));
    EXPECT_EQ(image->fillMethod, FillMethod::Radial360);
    EXPECT_EQ(image->fillOrigin, 2);
    EXPECT_NEAR(image->fillAmount, 0.5f, 0.1f);
}

TEST_F(Covers, ACutComesATenthOfASecondAfterTheCoverHasClosed) {
    Start();
    TransitionsManager::Instance()->StartTransition(
        Cover("ColorFade"), Callback<>::Unowned([] { Log::Info("{}", Time::Frame()); }), 0.5f);
    Wait(1.2);
    // The cover closes in 30 frames, and a tenth of a second adds 6.
    EXPECT_EQ(Said(), "36");
    EXPECT_EQ(CoverCount(), 0u);
}
