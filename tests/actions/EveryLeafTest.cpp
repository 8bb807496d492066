/*
 * Goes through the registered actions, conditions and igniters and runs each with its default
 * fields, so a newly registered leaf is covered without a new test. A shared walk picks the types,
 * loads a script around each leaf and hands the leaf to the test. What is checked is general:
 * actions end, conditions return, igniters fire and can be destroyed.
 */
#include "actions/LeafTest.h"
#include "scripting/triggers/Trigger.h"

using namespace Tessarin;

namespace {

/// Runs whatever is registered, with its default fields. A leaf may complain of what it was not given.
class EveryLeaf : public LeafTest {
protected:
    template <class Base>
    void ForEach(const std::function<void(const std::string& name, Ref<Base> leaf)>& run,
                 std::string_view holder) {
        int count = 0;
        for (const auto& [key, type] : types.All()) {
            if (type->IsAbstract() || !types.Find(*type->id) || !type->IsA(TypeOf<Base>())) continue;
            // A key that leads back to another type would load the wrong leaf, so the full name is
            // used there.
            const std::string name = types.Find(key) == type ? key : type->fullName;
            SCOPED_TRACE(name);
            Load(fmt::format(fmt::runtime(holder), name));
            run(name, Find("Script")->Get(*type).template As<Base>());
            Quit();
            // Reads and drops the complaints that a leaf with default fields may make.
            Problems();
            ++count;
        }
        // Keeps the test from passing without having run anything, should the filter above let
        // nothing through.
        EXPECT_GT(count, 10);
    }

    static std::array<Ref<SceneObject>, 2> Invokers() { return {nullptr, SceneObject::Make("Invoker")}; }
};

TEST_F(EveryLeaf, ActionsComeToAnEnd) {
    const auto run = [&](const std::string& name, Ref<IAction> action) {
        // A failure here leaves just this lambda, so the walk goes on to the next leaf.
        ASSERT_TRUE(action);
        const Ref<Actions> script = Get<Actions>("Script");
        for (const Ref<SceneObject> invoker : Invokers()) {
            // An action may destroy the object it runs on, which empties the reference. That
            // counts as an end, here and in the wait below.
            if (!script) break;
            script->Execute(invoker);
            Frames();
            // This action starts its own list again, so it has to be stopped from outside for the
            // wait to end.
            if (name == "ActionRestartActions") script->Stop();
            EXPECT_TRUE(game->WaitUntil([&] { return !script || !script->List().isExecuting; }));
        }
    };
    ForEach<IAction>(run, "Actions: [{}]");
}

TEST_F(EveryLeaf, ConditionsAnswer) {
    const auto run = [&](const std::string&, Ref<ICondition> condition) {
        ASSERT_TRUE(condition);
        // The answer itself is not compared, because with default fields either one is fine.
        for (const Ref<SceneObject> invoker : Invokers())
            Guarded(nullptr, [&] { condition->Check(invoker, {}); });
    };
    ForEach<ICondition>(run, "{}");
}

TEST_F(EveryLeaf, IgnitersFireTheirTriggerAndLeaveCleanly) {
    const auto run = [&](const std::string&, Ref<Igniter> igniter) {
        ASSERT_TRUE(igniter);
        // Gives igniters that listen to the pointer or a key a chance to react before they are
        // fired by hand.
        game->Tap({0.5f, 0.5f});
        for (const bool down : {true, false}) game->Key(KeyCode::Space, down);
        for (const Ref<SceneObject> invoker : Invokers()) {
            // Drops what the input above or the round before made the trigger say, so the
            // comparison sees this one firing.
            Said();
            igniter->ExecuteTrigger(invoker);
            // Without an invoker, the trigger's own object takes that role.
            EXPECT_EQ(Said(), invoker ? "Invoker" : "Script");
        }
        Destroy(igniter->Owner());
        Frames(2);
    };
    ForEach<Igniter>(run, "Trigger: {{on: {}, do: [ActionDebugName]}}");
}

}  // namespace
