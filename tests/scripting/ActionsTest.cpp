/*
 * Tests how lists of actions run, end, stop and block each other, and how conditions and triggers
 * start them. Small actions and conditions defined here log what they do or fail on purpose, and
 * the scenes name them in YAML. A test then compares the words logged, in order, with what it
 * expects. Said and Problems are read as giving what is new since they were last asked, so one
 * test can check several stages.
 */
#include "platform/content/Copy.h"
#include "platform/text/Strings.h"
#include "scripting/triggers/Trigger.h"
#include "support/GameTest.h"

using namespace Tessarin;

namespace {

/// Ends on `by` the first time, and goes on after that.
class Jump final : public IAction {
public:
    int by = 0;

    static void Describe(Type<Jump>& type) { type.Field("by", &Jump::by); }

    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        Log::Info("jump");
        // Yields the old `by` and leaves NextAction in its place, so a jump back to this action or
        // before it cannot loop forever.
        co_yield std::exchange(by, NextAction);
    }
};

// Behaves in the one awkward way that `way` picks, to show that the list around it still ends
// properly.
class Odd final : public IAction {
public:
    NESTED_ENUM(Way, YieldsNothing, RaisesAtOnce, RaisesLater, DestroysItsObject, LoadsAScene);
    Way way = Way::YieldsNothing;

    static void Describe(Type<Odd>& type) { type.Field("way", &Odd::way); }

    bool InstantExecute(Ref<SceneObject>, ActionArray, int) override {
        if (way == Way::RaisesAtOnce) throw Error("raised");
        // Not done at once, so the list goes on to Execute, where the other ways take effect.
        return false;
    }

    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        if (way == Way::YieldsNothing) co_return;
        if (way == Way::DestroysItsObject) Destroy(Owner());
        if (way == Way::LoadsAScene) Scenes::Load("Empty");
        // Puts the error of RaisesLater into a later frame, after the call that started the list
        // has returned.
        co_yield WaitSeconds{0.1f};
        if (way == Way::RaisesLater) throw Error("raised");
        co_yield NextAction;
    }
};

class Is final : public ICondition {
public:
    bool value = false;

    static void Describe(Type<Is>& type) { type.Field("value", &Is::value); }

    bool Check() override {
        // Logged before it answers, so a test sees which conditions were asked and in what order.
        Log::Info("{}?", value);
        return value;
    }
};

class Lists : public GameTest {
protected:
    Lists() {
        types.Add<Jump, IAction>("Jump");
        types.Add<Odd, IAction>("Odd");
        types.Add<Is, ICondition>("Is");
        Write("scenes/Empty", "objects: []");
    }

    /// Starts a blocking list in which "say x" logs x.
    void Run(const std::string& actions) {
        Start(Worded("[{name: list, id: self, components: [Actions: {runInBackground: false, actionsList: [" +
                     actions + "]}]}]"));
        // Added before Execute, because a list of instant actions finishes inside that call and
        // its "end" would be missed.
        Get<Actions>("list")->onFinish.Add(Callback<>::Unowned([] { Log::Info("end"); }));
        Get<Actions>("list")->Execute();
    }

    static std::string Worded(const std::string& yaml) {
        return Replace(yaml, "say ", "ActionDebugMessage: ");
    }
};

// No frame is run between Execute and the checks. The null entry is passed over, and an index of
// -1 means that the list is not running.
TEST_F(Lists, InstantActionsFinishInsideTheCall) {
    Run("say a, null, say b");
    EXPECT_EQ(Said(), "a b end");
    EXPECT_EQ(Get<IActionsList>("list")->executingIndex, -1);
}

// The tested action is at index 2 and the list goes on at 2 + 1 + `by`: 1 gives index 4, which is
// d, and -3 gives index 0, which is a. Results outside the list are held to its ends, so the
// smallest int starts again at a and the largest finishes the list.
TEST_F(Lists, TheLastYieldSaysWhereTheListGoesOn) {
    const std::pair<const char*, const char*> cases[] = {
        {"Jump: {by: 0}", "a b jump c d end"},
        {"Jump: {by: 1}", "a b jump d end"},
        {"Jump: {by: -1}", "a b jump jump c d end"},
        {"Jump: {by: -3}", "a b jump a b jump c d end"},
        {"Jump: {by: -2147483648}", "a b jump a b jump c d end"},
        {"Jump: {by: 2147483647}", "a b jump end"},
        {"ActionWaitForNextFrame", "a b c d end"},
        {"Odd: {way: YieldsNothing}", "a b end"},
        {"Odd: {way: DestroysItsObject}", "a b end"},
        {"Odd: {way: LoadsAScene}", "a b end"},
        {"ActionCancelActions: {actions: $self, stopImmidiately: true}", "a b end"}};
    for (const auto& [action, said] : cases) {
        Run(fmt::format("say a, say b, {}, say c, say d", action));
        Wait(1);
        EXPECT_EQ(Said(), said) << action;
        // A block left behind by one case would keep later blocking lists from starting, also
        // where the list's own object or scene went away.
        EXPECT_FALSE(Actions::IsBlockingActionRunning()) << action;
    }
}

TEST_F(Lists, AnErrorEndsTheListSoThatItCanRunAgain) {
    for (const char* way : {"RaisesAtOnce", "RaisesLater"}) {
        Run(fmt::format("say a, Odd: {{way: {}}}, say b", way));
        Wait(1);
        // The second run shows that the error left the list neither executing nor blocking. "end"
        // is logged even though b is not reached.
        Get<Actions>("list")->Execute();
        Wait(1);
        EXPECT_EQ(Said(), "a end a end");
        EXPECT_THAT(Problems(), ElementsAre("list (Odd): raised", "list (Odd): raised"));
    }
}

TEST_F(Lists, OneThatStartsItselfWithoutEndIsAnError) {
    Run("ActionActions: {actions: $self}");
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("without end")));
}

// In these cases each round starts two more, so the calls would double with every level: 20 levels
// are already about a million. A limit on depth alone would therefore not end them in reasonable
// time.
TEST_F(Lists, SoAreCallsAndCopiesThatLoopEvenIfTheyBranch) {
    Write("templates/Nest", R"(
object:
  components: [ObjectPooler: {itemsToPool: [{objectToPool: templates/Nest, amountToPool: 2}]}]
)");
    for (const char* objects : {"[template: templates/Nest]", R"(
- components:
    - Trigger: {id: t, onExecute: [{target: $t, call: Execute}, {target: $t, call: Execute}]}
)",
                                R"(
- components:
    - Trigger: {do: $list}
    - Actions: {id: list, runInBackground: false, onExecute: [{target: $t, call: Execute}]}
    - Trigger: {id: t, onExecute: [{target: $t, call: Execute}]}
)"}) {
        Start(objects);
        Frames();
        const auto problems = Problems();
        EXPECT_FALSE(problems.empty()) << objects;
        EXPECT_THAT(problems, testing::Each(HasSubstr("without end")));
        // The last case gets into its loop from a blocking list, which must give up its block all
        // the same.
        EXPECT_FALSE(Actions::IsBlockingActionRunning());
    }
}

TEST_F(Lists, CancelLetsTheWaitEndAndStopDoesNot) {
    Run("ActionWait: {waitTime: 1}, say late");
    // Cancel lets the action that is running finish but starts no other: the wait ends at 1 s,
    // "end" follows and "late" is not said.
    Get<IActionsList>("list")->Cancel();
    Wait(0.9);
    EXPECT_EQ(Said(), "");
    Wait(0.2);
    EXPECT_EQ(Said(), "end");

    Get<Actions>("list")->Execute();
    Get<Actions>("list")->Stop();
    Frames(2);
    EXPECT_EQ(Said(), "end");
    // Runs the whole list again with its full wait, so the stopped run has left nothing that would
    // cut this one short.
    Get<Actions>("list")->Execute();
    Wait(1.1);
    EXPECT_EQ(Said(), "late end");
}

// The waits are 1, 2 and 3 seconds for a, b and c, as `i` counts from 0.
TEST_F(Lists, OnlyOneBlockingListRunsAtATime) {
    Start(Worded(R"(
- repeat: {each: [a, b, c]}
  name: =item
  components:
    - Actions: {runInBackground: false, destroyAfterFinishing: true, actionsList: [say =item, ActionWait: {waitTime: =i+1}]}
)"));
    const Ref<Actions> a = Get<Actions>("a"), b = Get<Actions>("b"), c = Get<Actions>("c");
    a->Execute();
    // Neither this second start nor that of b does anything while a is running, and they are not
    // queued for later either.
    a->Execute();
    b->Execute();
    EXPECT_EQ(Said(), "a");
    Destroy(a);
    Frames();
    b->Execute();
    // Goes past the 1 s at which a would have finished, but not past the 2 s of b, so c is still
    // refused.
    Wait(1.5);
    c->Execute();
    EXPECT_EQ(Said(), "b") << "the end of the destroyed list must not release the other's block";
    Wait(1);
    c->Execute();
    EXPECT_EQ(Said(), "c");
    // b was destroyed after finishing, and a reference to a destroyed object tests false.
    EXPECT_FALSE(b);
}

TEST_F(Lists, WaitForOtherListsAndStopThemToo) {
    Start(Worded(R"(
- {name: inner, id: inner, components: [Actions: [say in, ActionWait: {waitTime: 1}, say out]]}
- name: outer
  components:
    - Actions:
        - ActionConditions: {waitToFinish: true, conditions: [{do: $inner}]}
        - ActionActions: {waitToFinish: true, actions: $inner}
        - say after
)"));
    Get<Actions>("outer")->Execute();
    // The inner list runs twice, one second each time, and "after" has to wait for both.
    Wait(2.3);
    EXPECT_EQ(Said(), "in out in out after");
    Get<Actions>("outer")->Execute();
    // At 1.5 s the second inner run is halfway, so stopping the outer list must also keep back its
    // "out".
    Wait(1.5);
    Get<Actions>("outer")->Stop();
    Wait(2);
    EXPECT_EQ(Said(), "in out in");
}

TEST_F(Lists, ConditionsRunTheFirstClauseThatHolds) {
    Start(Worded(R"(
- name: a
  components:
    - Conditions:
        clauses:
          - {if: [Is: {value: false}, Is: {value: true}], do: [say first]}
          - {if: [Is: {value: true}], do: [say second]}
          - {if: [Is: {value: true}], do: [say third]}
        defaultActions: [say default]
)"));
    Get<Conditions>("a")->Interact();
    // The first clause fails at its first condition and does not ask its second: the "true?" comes
    // from the second clause. The third is not asked at all.
    EXPECT_EQ(Said(), "false? true? second");
    Get<Conditions>("a")->clauses.resize(1);
    Get<Conditions>("a")->Interact();
    EXPECT_EQ(Said(), "false? default");
}

// Whether there is no igniter, one under either key or several, the list runs once at the start.
// The same must hold for a copy, which logs the same name.
TEST_F(Lists, ATriggerEnablesOneIgniter) {
    for (const char* igniters : {"{}", "{0: IgniterStart}", "{-1: IgniterStart}",
                                 "{0: IgniterStart, 1: IgniterStart, -1: IgniterStart}"}) {
        Start(fmt::format(
            "[{{name: a, components: [Trigger: {{igniters: {}, items: [actions: [ActionDebugName]]}}]}}]",
            igniters));
        Frames(3);
        EXPECT_EQ(Said(), "a") << igniters;
        CopyOf(Find("a"));
        Frames(3);
        EXPECT_EQ(Said(), "a") << "in a copy, " << igniters;
    }
}

// The limit is 5 units and includes 5 itself: the start at 5.01 is refused, and the calls after
// the move are not.
TEST_F(Lists, ATriggerNeedsThePlayerNearAndCopiesTemplates) {
    Write("templates/Script",
          Worded("object: {name: Script, components: [Actions: [say ran, ActionWait: {waitTime: 9}]]}"));
    Start(R"(
- {name: player, position: [5.01, 2, 0], components: [HookPlayer]}
- {name: a, position: [0, 2, 0], components: [Trigger: {minDistance: true, items: [actions: templates/Script]}]}
)");
    Frames();
    EXPECT_EQ(Said(), "");
    Find("player")->SetPosition({5, 2, 0});
    Get<Trigger>("a")->Execute();
    EXPECT_EQ(Find("Script")->Position(), Vec3(0, 2, 0));
    // The first copy is still in its 9 s wait, so the second "ran" shows that each call gets a
    // copy of its own.
    Get<Trigger>("a")->Execute();
    EXPECT_EQ(Said(), "ran ran");
}

}  // namespace
