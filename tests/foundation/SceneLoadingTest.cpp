/*
 * Checks loading a scene behind a fade, and adding and unloading one beside the current scene.
 * Both tests load the empty scene that the fixture writes, and tell by the active scene's name and
 * by logged or switched objects how far a load has come.
 */
#include "foundation/scenes/SceneHelper.h"
#include "platform/interface/graphics/Image.h"
#include "support/GameTest.h"

namespace {

struct SceneLoading : GameTest {
    SceneLoading() { Write("scenes/Next", "objects: []"); }
};

TEST_F(SceneLoading, AFadeIsTintedAndCallsBackOnceTheSceneIsThere) {
    Start();
    const Color red{1, 0, 0};
    // The name is read when the callback runs, so logging "Next" proves that the new scene was
    // already active by then.
    const auto sayScene = Callback<>::Unowned([] { Log::Info("{}", Scenes::Active()->Name()); });
    SceneHelper::LoadSceneFade("Next", LoadMode::Single, 1, red, sayScene);
    EXPECT_EQ(FindFirst<Image>()->color, red);
    // At 0.9 of a one-second fade the old scene must still be there.
    Wait(0.9);
    EXPECT_EQ(Scenes::Active()->Name(), "Test");
    Wait(2);
    EXPECT_EQ(Said(), "Next");
    EXPECT_FALSE(FindFirst<Image>());
}

TEST_F(SceneLoading, AnAddedSceneBecomesTheActiveOneOnlyIfAskedAndCanBeUnloaded) {
    for (const bool current : {false, true}) {
        Start(fmt::format(R"(
  - {{name: unloader, id: unloader, active: false, components: [UnLoadScene: {{sceneToLoad: Next}}]}}
  - {{name: lamp, id: lamp, active: false}}
  - name: loader
    components:
      - LoadScene:
          sceneToLoad: Next
          loadSceneMode: Additive
          setAsCurrentScene: {}
          onSceneLoaded: [{{target: $lamp, call: SetActive, with: true}}]
)",
                          current));
        Frames(5);
        EXPECT_TRUE(Find("lamp")->IsActive());
        EXPECT_EQ(Scenes::Active()->Name(), current ? "Next" : "Test");
        Find("unloader")->SetActive(true);
        Frames(2);
        EXPECT_FALSE(Scenes::IsLoaded("Next"));
        EXPECT_EQ(Scenes::Active()->Name(), "Test");
    }
}

}  // namespace
