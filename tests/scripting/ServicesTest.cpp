/*
 * Checks the shared managers for events, pooling and time, and the tree container. The managers
 * are reached through Instance(), which finds one placed in the scene or makes one that outlives
 * scene changes. Timed behaviour is checked by waiting a known time and comparing the exact
 * result.
 */
#include "platform/core/Time.h"
#include "scripting/core/TreeNode.h"
#include "scripting/services/EventDispatchManager.h"
#include "scripting/services/PoolManager.h"
#include "scripting/services/TimeManager.h"
#include "support/GameTest.h"

using namespace Tessarin;
using Services = GameTest;

TEST_F(Services, AManagerIsFoundOrElseMadeOnceAndKept) {
    Write("scenes/Empty", "objects: []");
    Start("[{name: placed, components: [TimeManager]}]");
    EXPECT_EQ(TimeManager::Instance()->Owner()->name, "placed");
    const Ref<PoolManager> made = PoolManager::Instance();
    Scenes::Load("Empty");
    Frames();
    EXPECT_EQ(PoolManager::Instance(), made);
    // The placed manager went away with its scene, so Instance() made a new one, recognisable by
    // its name.
    EXPECT_EQ(TimeManager::Instance()->Owner()->name, "Tessarin.Core.TimeManager(singleton)");
}

TEST_F(Services, TheBusNormalisesNames) {
    Start("[{name: a, components: [Trigger: {do: [ActionDispatchEvent: {eventName: ' Game Over '}]}]}]");
    for (const char* name : {"game-over", "GameOver", "GAME OVER"}) {
        const auto say = [name](Ref<SceneObject> invoker) { Log::Info("{}:{}", name, invoker->name); };
        EventDispatchManager::Instance()->Subscribe(name, Callback<Ref<SceneObject>>::Unowned(say));
    }
    Frames();
    // ' Game Over ' is trimmed, lowercased and hyphenated to game-over, as are the first and third
    // names. GameOver has no space, becomes gameover and is not called.
    EXPECT_EQ(Said(), "game-over:a GAME OVER:a");
    EXPECT_THAT(EventDispatchManager::Instance()->GetSubscribedKeys(), ElementsAre("game-over", "gameover"));
}

TEST_F(Services, TheSlowestTimeLayerHoldsAndFadesEndExactly) {
    Start();
    TimeManager& time = *TimeManager::Instance();
    time.SetSmoothTimeScale(0, 2, 1);
    Wait(1);
    // One of the two seconds has passed, so the scale is halfway from 1 to 0.
    EXPECT_NEAR(Time::Scale(), 0.5, 1e-5);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    time.SetSmoothTimeScale(0.5f, 0.31f, 1);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // Goes to another layer than the fades. The lowest layer decides: 0.2 here against 0.5.
    time.SetTimeScale(0.2f);
    EXPECT_EQ(Time::Scale(), 0.2f);
    // The physics step shrinks with the scale: 0.02 * 0.2 = 0.004.
    EXPECT_FLOAT_EQ(Time::PhysicsStep(), 0.004f);
}

TEST_F(Services, APoolGrowsWhenUsedUpAndTakesItsCopiesBack) {
    Start("[{name: spark, components: [PoolObject: {initCount: 2, duration: 1}]}]");
    const Ref<SceneObject> spark = Find("spark");
    const auto pick = [&] { return PoolManager::Instance()->Pick(spark); };
    pick();
    pick();
    const Ref<SceneObject> third = pick();
    // Two copies were prepared, so the third pick had to make one.
    EXPECT_EQ(FindAll<PoolObject>().size(), 3);
    Wait(1);
    EXPECT_THAT(FindAll<PoolObject>(), IsEmpty());
    // A returned copy is handed out again instead of a fourth being made.
    EXPECT_EQ(pick(), third);
}

TEST(TreeNodes, MoveBetweenParentsAndPrintByDepth) {
    const auto node = [](const char* id) { return std::make_shared<TreeNode<int>>(id, 0); };
    const auto a = node("a");
    const auto c = a->AddChild(node("c"));
    // AddChild() returns the child, so c is added to b, which takes it away from a.
    a->AddChild(node("b"))->AddChild(c);
    EXPECT_EQ(a->ToString(), "a\n b\n  c\n");
    EXPECT_THROW(a->AddChild(node("b")), Error);
    // GetChild() looks at direct children, and c is now a grandchild.
    EXPECT_THROW(a->GetChild("c"), Error);
}
