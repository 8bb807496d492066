/*
 * Drives the kit's scheduler, pools, spawner and record file through small scenes written as text.
 * Callbacks log a word, so what ran, and in which order, is read from Said(), while Problems()
 * holds the errors. Templates and resources are written before the code that loads them runs, and
 * delayed results need frames or time to pass before they are checked.
 */
#include "foundation/kit/ActionScheduler.h"
#include "foundation/kit/ObjectPooler.h"
#include "foundation/kit/PlayerDataHandler.h"
#include "foundation/kit/SpawnableRef.h"
#include "support/GameTest.h"

using namespace Wendrel;
using Kit = GameTest;

namespace {

Callback<> Saying(const char* word) {
    return Callback<>::Unowned([word] { Log::Info("{}", word); });
}

TEST_F(Kit, ManagersAreFoundAgainAfterALoadAndOnlyTheFirstNamesakeIsKept) {
    Start(R"(
- {name: a, components: [ActionScheduler]}
- {name: kept, components: [PersistAcrossScenes: {destroyIfPresent: true}, Trigger: {do: [ActionDebugName]}]}
)");
    // The old scheduler goes with its scene, so this reference reads as null after the load, while
    // Instance() finds the one the new scene made.
    const Ref<ActionScheduler> first = ActionScheduler::Instance();
    const Ref<SceneObject> kept = Find("kept");
    Scenes::Load("Test");
    Frames(2);
    EXPECT_TRUE(!first && ActionScheduler::Instance());
    EXPECT_EQ(Find("kept"), kept);
    EXPECT_EQ(Said(), "kept") << "the namesake never starts";
    EXPECT_FALSE(ObjectPooler::Instance());
}

TEST_F(Kit, PoolsHandOutInactiveObjectsAndGrowOnlyIfAllowed) {
    Write("templates/Puff", "object: {name: Puff}");
    Start(R"(
- components:
    - ObjectPooler:
        itemsToPool:
          - {itemName: fixed, objectToPool: templates/Puff, amountToPool: 1}
          - {itemName: LandEffect, objectToPool: templates/Puff, shouldExpand: true}
)");
    ObjectPooler& pools = *ObjectPooler::Instance();
    const Ref<SceneObject> only = pools.GetPooledObject("fixed", Vec3(1, 2, 3));
    EXPECT_EQ(only->Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(pools.GetPooledObject("fixed", Vec3(0)));
    // With one object and no leave to grow, the pool had nothing for the second request. Switching
    // the object off makes it available again, so the next request gets that same one.
    pools.disableAllPooled();
    EXPECT_EQ(pools.GetPooledObject("fixed"), only);

    EXPECT_NE(pools.GetPooledObject(ObjectPoolItems::LandEffect), pools.GetPooledObject("LandEffect"));
    EXPECT_EQ(pools.GetPooledObjectQuantity("LandEffect"), 2);
    EXPECT_FALSE(pools.GetPooledObject("unknown"));
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Item with this name not found")));
}

TEST_F(Kit, SpawnsFromTheResourcesNowOrLater) {
    Write("resources/Van", "object: {name: Van, position: [1, 0, 0]}");
    Start("[{name: a, position: [0, 5, 0], components: [ActionScheduler]}]");
    // Van keeps its own (1, 0, 0) as an offset from its parent at (0, 5, 0), which gives (1, 5,
    // 0).
    EXPECT_EQ(Utils::SpawnableRef{"Van"}.SpawnFromResources(Find("a"))->Position(), Vec3(1, 5, 0));
    const auto say =
        Utils::SpawnableRef::Spawned::Unowned([](Ref<SceneObject> copy) { Log::Info("{}", copy->Path()); });
    // Two paths through two overloads make four requests. Van's two reach the callback, as a root
    // and as a child of a; Missing's two never do and leave one error line.
    for (const char* path : {"Van", "Missing"}) {
        Utils::SpawnableRef{path}.SpawnFromResourcesAsync(say);
        Utils::SpawnableRef{path}.SpawnFromResourcesAsync(Find("a"), say);
    }
    Frames();
    EXPECT_EQ(Said(), "Van a/Van");
    EXPECT_THAT(Problems(), ElementsAre("Error: No prefab Exists to instantiate"));
}

TEST_F(Kit, ScheduledActionsAreReplacedAndCancelledByName) {
    Start("[{name: a, components: [ActionScheduler]}]");
    ActionScheduler& scheduler = *ActionScheduler::Instance();
    scheduler.LoadDelayedAction("a", Saying("replaced"), 0.5f);
    scheduler.LoadDelayedAction(Find("a"), Saying("late"), 1.5f);
    scheduler.LoadDelayedAction("b", Saying("cancelled"), 0.5f);
    scheduler.CancelAction("b");
    scheduler.LoadRepeatingAction("a", Saying("tick"), 1);
    // Ticks come at 0, 1 and 2 seconds and the delayed action at 1.5, hence the order below.
    // Delayed and repeating actions are kept apart, so the repeating "a" does not replace the
    // delayed one.
    Wait(2);
    scheduler.CancelRepeatingAction("a");
    Wait(2);
    EXPECT_EQ(Said(), "tick tick late tick");
}

struct Tally {
    static void Describe(Type<Tally>& type) { type.Field("wins", &Tally::wins); }

    int wins = 0;
};

TEST_F(Kit, ARecordFileSurvivesAFailedSave) {
    using Handler = PlayerDataHandler<Tally>;
    Start();
    Handler::Instance().wins = 3;
    Handler::SaveData();
    Handler::Instance().wins = 4;
    // The counter lives in the lambda, so the save gets through its first file step and fails at
    // the second. The failure is lifted before the restart, which must read 3 back from the file
    // and not the 4 that was in memory.
    Files::SimulateFailures([step = 0]() mutable { return ++step == 2; });
    EXPECT_THROW(Handler::SaveData(), Error);
    Files::SimulateFailures({});
    Start();
    EXPECT_EQ(Handler::Instance().wins, 3);
    Handler::Clear();
    EXPECT_FALSE(std::filesystem::exists(data.path / "Tally.sv"));
    EXPECT_EQ(Handler::Instance().wins, 0);
}

}  // namespace
