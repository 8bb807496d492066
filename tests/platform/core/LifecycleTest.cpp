/*
 * Checks when components are created, run, paused and destroyed, and how scenes, routines, events
 * and posted steps fit into the frames. Witness logs its hooks, and a test compares what Said
 * returns with the expected sequence. Said also empties what it returns, so each call covers what
 * was logged since the one before. Time moves on through Frames, Wait or WaitUntil, which makes
 * the frame numbers in the logs exact.
 */
#include <thread>

#include "platform/content/Copy.h"
#include "platform/core/MainThread.h"
#include "platform/core/Time.h"
#include "support/GameTest.h"

namespace {

/// Says each of its hooks.
class Witness final : public Component {
public:
    void WhenCreated() override { Say("created"); }
    void WhenEnabled() override { Say("enabled"); }
    void WhenStarted() override { Say("started"); }
    void EachFrame() override { Say("frame"); }
    void WhenDisabled() override { Say("disabled"); }
    void WhenDestroyed() override { Say("destroyed"); }
    void WhenPauseChanged(bool paused) override { Say(paused ? "paused" : "resumed"); }
    void WhenQuitting() override { Say("quitting"); }

    void Say(const char* hook) { Log::Info("{}.{}", Owner()->name, hook); }
};

class Faulty final : public Component {
public:
    // Going through an empty reference raises an error in every frame, which the loop has to catch
    // and report.
    void EachFrame() override { Ref<SceneObject>()->SetActive(true); }
};

class Host final : public Component {
public:
    int steps = 0;
    void EachPhysicsStep() override { ++steps; }
    void Hear() { Log::Info("heard"); }
};

Routine Hold(std::string name, double seconds, const StopFlag* unless);

/// In its first frame, begins a long wait and stops it before the frame's waits are looked at.
class QuickStop final : public Component {
public:
    // The routine keeps a pointer to this flag, so the component must live as long as the wait.
    StopFlag flag;
    bool begun = false;
    void EachFrame() override {
        if (std::exchange(begun, true)) return;
        // StartRoutine runs the body up to its first wait, so the wait has already begun when the
        // flag is set.
        StartRoutine(Hold("quick", 5, &flag));
        flag.Set();
    }
};

class Hooks : public GameTest {
protected:
    Hooks() {
        types.Add<QuickStop>("QuickStop");
        types.Add<Witness>("Witness");
        types.Add<Faulty>("Faulty");
        types.Add<Host>("Host");
    }
};

// b is inactive and its Witness is disabled as well. Activating the object brings just "created",
// and since it was never enabled, its end shows "destroyed" without "disabled".
TEST_F(Hooks, RunInOrderAndWaitForAnActiveObject) {
    Start(
        "[{name: a, components: [Witness], children: [{name: b, active: false, components: [Witness: "
        "{enabled: false}]}]}]");
    EXPECT_EQ(Said(), "a.created a.enabled");
    Frames();
    EXPECT_EQ(Said(), "a.started a.frame");
    Find("b")->SetActive(true);
    EXPECT_EQ(Said(), "b.created");

    const Ref<SceneObject> child = Find("b");
    Destroy(Find("a"));
    // Destroy takes effect in the next frame; until then references still hold, and a even runs
    // that frame once more.
    EXPECT_TRUE(child);
    Frames();
    EXPECT_EQ(Said(), "a.frame a.disabled a.destroyed b.destroyed");
    // A new object may reuse the place of a destroyed one, and an old reference must not come
    // alive again by pointing at it.
    SceneObject::Make("takes the freed slot");
    EXPECT_FALSE(child);
}

TEST_F(Hooks, PauseStopsTheFramesAndQuittingEndsEverything) {
    Start("[{name: a, components: [Witness]}]");
    // Drops the hooks logged by Start, so that the check below covers the pause and the end alone.
    Said();
    Ask("focus off");
    Frames(5);
    Ask("focus on");
    Quit();
    EXPECT_EQ(Said(), "a.paused a.resumed a.quitting a.disabled a.destroyed");
}

TEST_F(Hooks, AnErrorIsLoggedWithItsPathAndTheFrameGoesOn) {
    Start("[{name: a, children: [{name: b, components: [Faulty, Witness]}]}]");
    Frames();
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("a/b (Faulty): a reference to SceneObject is missing")));
    EXPECT_THAT(Said(), HasSubstr("b.frame"));
}

TEST_F(Hooks, ScenesLoadAloneOrAdditivelyAndKeptObjectsStay) {
    Write("scenes/Other", "objects: [{name: other}]");
    Write("scenes/Faulty", "objects: [{name: half}, {nmae: x}]");
    Start("[{name: kept}, {name: dropped}]");
    const Ref<SceneObject> kept = Find("kept"), dropped = Find("dropped");
    Scenes::KeepAcrossLoads(kept);

    // The mistake is in the second object, yet the load as a whole fails and the running scene
    // stays, which is why dropped is still there after the additive load and unload.
    EXPECT_FALSE(Scenes::Load("Faulty"));
    Scenes::Load("Other", LoadMode::Additive);
    Frames();
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("scenes/Faulty.yaml:1")));
    const Ref<SceneObject> other = Find("other");
    Scenes::Unload("Other");
    Frames();
    EXPECT_TRUE(dropped && !other);

    const auto load = Scenes::LoadAsync("Other");
    EXPECT_TRUE(game->WaitUntil([&] { return load->isDone; }));
    EXPECT_EQ(Ask("scene"), "\"Other\"");
    EXPECT_TRUE(kept && !dropped);
}

TEST_F(Hooks, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    Start(
        "[{name: a, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: b, position: [0, "
        "0, 1]}]}]");
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 0, 0),
    // giving (3, 0, 0).
    EXPECT_LT(glm::distance(Find("b")->Position(), Vec3(3, 0, 0)), 1e-5);
    Find("a")->SetPosition({0, 5, 0});
    Find("b")->SetParent(nullptr);
    EXPECT_LT(glm::distance(Find("b")->LocalPosition(), Vec3(2, 5, 0)), 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({10, 200, 30})), Vec3(10, 200, 30)), 1e-3);
    EXPECT_THROW(Find("a")->SetParent(Find("a")), Error);
}

Routine Inner() {
    Log::Info("inner");
    co_yield WaitSeconds{0.5f};
}

Routine Outer() {
    co_yield Inner();
    Log::Info("after@{}", Time::Frame());
    co_yield NextFrame{};
    Log::Info("last");
}

TEST_F(Hooks, RoutinesStartAtOnceNestAndStopWithTheirObject) {
    Start("[{name: a, components: [Host]}]");
    const RoutineHandle routine = Get<Host>("a")->StartRoutine(Outer());
    EXPECT_EQ(Said(), "inner");
    Frames(30);
    // Half a second ends at frame 30, as at sixty frames a second. Outer now waits for the next
    // frame, but deactivating the object ends it first, so "last" is never logged.
    EXPECT_EQ(Said(), "after@30");
    Find("a")->SetActive(false);
    Frames();
    EXPECT_EQ(Said(), "");
    EXPECT_FALSE(routine.IsRunning());
}

// The name is taken by value because a coroutine outlives the call that began it. The flag is just
// pointed to and must outlast the wait; null means that time alone ends it.
Routine Hold(std::string name, double seconds, const StopFlag* unless) {
    co_yield WaitPast{Time::ExactNow() + seconds, unless};
    Log::Info("{}@{}", name, Time::Frame());
}

Routine SetLater(StopFlag* flag) {
    co_yield NextFrame{};
    flag->Set();
}

TEST_F(Hooks, WaitsEndOnTheirTimeOrTheirFlagInTheOrderTheyBegan) {
    Start("[{name: a, components: [Host]}]");
    const Ref<Host> host = Get<Host>("a");
    StopFlag early;
    StopFlag never;
    // One that waits long and is stopped costs nothing more and is let go.
    const RoutineHandle stopped = host->StartRoutine(Hold("stopped", 1e9, nullptr));
    // b and a wait equally long, so their order in the log is the order in which they began and
    // not that of their names.
    host->StartRoutine(Hold("b", 0.1, &never));
    host->StartRoutine(Hold("a", 0.1, nullptr));
    // The flag is set by a routine polled before this one, so it ends in that same frame.
    host->StartRoutine(SetLater(&early));
    host->StartRoutine(Hold("flagged", 5, &early));
    stopped.Stop();
    Frames();
    EXPECT_EQ(Said(), "flagged@1");
    Frames(6);
    EXPECT_EQ(Said(), "b@7 a@7");
    EXPECT_EQ(Routines::Count(), 0);
    EXPECT_FALSE(stopped.IsRunning());

    // Set in the frame in which the wait began, the flag ends it in the next.
    Start("[{name: q, components: [QuickStop]}]");
    Frames(3);
    EXPECT_EQ(Said(), "quick@2");
}

TEST_F(Hooks, AtScaleZeroOnlyAWaitOfNothingEnds) {
    Start("[{name: a, components: [Host]}]");
    const Ref<Host> host = Get<Host>("a");
    Wait(1);
    EXPECT_EQ(std::exchange(host->steps, 0), 50);
    Time::SetScale(0);
    // A delay of 0 needs no time to pass and still ends at scale 0. The 0.01 second delay never
    // does, because scaled time stands still, and so do the physics steps.
    host->CallLater(0, {host, [] { Log::Info("none"); }});
    host->CallLater(0.01f, {host, [] { Log::Info("some"); }});
    Wait(1);
    EXPECT_EQ(Said(), "none");
    EXPECT_EQ(host->steps, 0);
}

TEST_F(Hooks, ListenersChangeFromTheNextRaiseAndGoWithTheirOwner) {
    Start("[{name: a, components: [Host]}]");
    const Ref<Host> host = Get<Host>("a");
    Event<> event;
    // This listener removes itself and empties its own variable while it runs. Its captured text
    // must survive that until the call returns, which the logged length of 40 shows. The listener
    // it adds is first heard in the next raise, hence "heard heard" there.
    Callback<> once = Callback<>::Unowned([&, text = std::string(40, 'x')] {
        event.Remove(std::exchange(once, {}));
        event.Add(host, &Host::Hear);
        Log::Info("once{}", text.size());
    });
    event.Add(once);
    event.Add(host, &Host::Hear);
    event.Raise();
    EXPECT_EQ(Said(), "once40 heard");
    event.Raise();
    EXPECT_EQ(Said(), "heard heard");
    event.Remove(host, &Host::Hear);
    EXPECT_EQ(event.ListenerCount(), 0);

    event.Add(host, &Host::Hear);
    // Counts listeners over all events, so the checks compare with this start value: one more
    // while the copy lives, and one less after the host is destroyed, although the event itself
    // remains.
    const size_t counted = AnyEvent::AllListeners();
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is counted
        const Event<> copy = event;
        EXPECT_EQ(AnyEvent::AllListeners(), counted + 1);
    }
    EXPECT_EQ(AnyEvent::AllListeners(), counted);
    Destroy(host);
    Frames();
    EXPECT_EQ(AnyEvent::AllListeners(), counted - 1);
    event.Raise();
    EXPECT_EQ(Said(), "");
}

TEST_F(Hooks, StepsFromAnotherThreadRunInTheNextFrame) {
    Start();
    // Joining first means the step is already queued when frame 1 begins; the second frame shows
    // that it runs once.
    std::thread([] { MainThread::Post([] { Log::Info("frame{}", Time::Frame()); }); }).join();
    Frames(2);
    EXPECT_EQ(Said(), "frame1");
}

}  // namespace
