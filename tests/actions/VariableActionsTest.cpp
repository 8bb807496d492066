/*
 * Checks the actions that assign, calculate, search and loop over variables, with results read
 * back through the global variables. The constructor declares these with known values and lays out
 * a list of Far, an empty entry, Near and Twin, in that order; many expected answers depend on it.
 * Begin, Perform and Try pass Script as the invoker, while the `call` command runs a list without
 * one, and some tests rely on that difference. Tests that expect a logged problem avoid Try, which
 * demands that there be none.
 */
#include "actions/LeafTest.h"
#include "platform/text/Culture.h"

namespace {

class VariableActions : public LeafTest {
protected:
    VariableActions() {
        Write(GlobalsPath, DefiningGlobals(R"(
            {name: N, type: Number, value: 10}, {name: M, type: Number, value: -2.5},
            {name: B, type: Bool}, {name: S, type: String, value: text}, {name: V, type: Vector3},
            {name: C, type: Color, value: "#000000"}, {name: O, type: SceneObject})"));
        stage = R"(
- {name: Near, id: near, position: [1, 0, 0], components: [HookPlayer]}
- {name: Twin, id: twin, position: [-1, 0, 0]}
- {name: Far, id: far, position: [5, 0, 0]}
- {name: Teller, id: teller, components: [Actions: [ActionDebugName, ActionWait: 0.5], Conditions: {defaultActions: [ActionDebugName]}]}
- name: List
  id: list
  components:
    - ListVariables:
        references: [{type: SceneObject, value: $far}, {type: SceneObject}, {type: SceneObject, value: $near},
                     {type: SceneObject, value: $twin}])";
    }
};

TEST_F(VariableActions, AssignAndCompute) {
    // Each case starts again from N = 10 and M = -2.5. The two subtractions round to the nearest
    // whole number, halves to the even one: 10 - 3.5 = 6.5 gives 6 and 10 - 2.5 = 7.5 gives 8.
    // Division keeps its fraction, 10 / 4 = 2.5.
    Try({{"ActionVariablesAssignBool: {variable: {global: B}}", "var B", "true"},
         {"ActionVariablesToggleBool: {variable: {global: B}}", "var B", "true"},
         {"ActionVariablesAssignNumber: {variable: {global: N}, valueFrom: Player}", "var N", "1"},
         {"ActionVariablesAssignColor: {variable: {global: C}}", "var C", "[1,1,1,1]"},
         {"ActionVariablesAssignString: {variable: {global: S}, value: hi}", "var S", R"("hi")"},
         {"ActionVariablesAssignString: {variable: {global: S}, valueFrom: Invoker}", "var S", R"("Script")"},
         {"ActionVariablesAssignVector3: {variable: {global: V}, valueFrom: Player}", "var V", "[1,0,0]"},
         {"ActionVariablesAssignSceneObject: {variable: {global: O}, valueFrom: ListVariable, list: $list}",
          "var O", R"("Far")"},
         {"ActionSetVariableNumberToOtherVariable: {sourceVariable: {global: M}, targetVariable: {global: "
          "N}}",
          "var N", "-2.5"},
         {"ActionVariableAdd: {variable: {global: N}}", "var N", "11"},
         {"ActionVariableAdd: {variable: {global: N}}, ActionVariablesReset", "var N", "10"},
         {"ActionVariableSubtract: {variable: {global: N}, value: 4}", "var N", "6"},
         {"ActionVariableMultiply: {variable: {global: N}, value: 4}", "var N", "40"},
         {"ActionVariableDivide: {variable: {global: N}, value: 4}", "var N", "2.5"},
         {"ActionVariableMath: {result: {global: N}}", "var N", "11"},
         {"ActionSubtractByNumberAndSetResult: {result: {global: N}, numberToSubstract: 10, value: 3.5}",
          "var N", "6"},
         {"ActionSubtractByNumberAndSetResult: {result: {global: N}, numberToSubstract: 10, value: 2.5}",
          "var N", "8"},
         {"ActionVariableMultiplicationHelper: {result: {global: N}, multiplied: {global: M}, value: 2}",
          "var N", "-5"},
         {"ActionVariableDebug: {variable: {global: N}}", "log", R"([{"level":"info","text":"N: 10"}])"}});
}

TEST_F(VariableActions, AnAbsentInvokerIsWrittenOnlyAsAnObject) {
    Load(
        R"(Actions: [ActionVariablesAssignSceneObject: {variable: {global: O}, valueFrom: ListVariable, list: $list},
                      ActionVariablesAssignSceneObject: {variable: {global: O}, valueFrom: Invoker},
                      ActionVariablesAssignString: {variable: {global: S}, valueFrom: Invoker},
                      ActionVariablesAssignVector3: {variable: {global: V}, valueFrom: Invoker}])");
    // Started by command and not through Begin, so that the list has no invoker.
    Ask("call Script Actions.Execute");
    Frames();
    // The first action had put Far here, so null proves that the absent invoker was written. The
    // text and the vector below keep their starting values instead.
    EXPECT_EQ(Ask("var O"), "null");
    EXPECT_EQ(Ask("var S"), R"("text")");
    EXPECT_EQ(Ask("var V"), "[0,0,0]");
}

TEST_F(VariableActions, TheMultiplicationHelperReadsWithoutTheInvoker) {
    stage +=
        "\n- {name: Fixed, id: fixed, components: [LocalVariables: {references: [{name: X, type: Number, "
        "value: 3}]}]}";
    // Script has an X of 5 and Fixed one of 3. The first action names its object with `on` and
    // gets 3 * 2 = 6; the second names none.
    Load(R"(LocalVariables: {references: [{name: X, type: Number, value: 5}]},
            Actions: [ActionVariableMultiplicationHelper: {result: {global: M}, multiplied: {local: X, on: $fixed}, value: 2},
                      ActionVariableMultiplicationHelper: {result: {global: N}, multiplied: {local: X}, value: 2}])");
    Get<Tessarin::Actions>("Script")->Execute(Find("Script"));
    Frames();
    EXPECT_EQ(Ask("var M"), "6");
    // Exactly one problem, so the action that reads from Fixed must pass without any.
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("none is no float"))) << "the invoker's own X is not read";
    // N starts at 10, which is also 5 * 2, so it is the problem expected above that shows the
    // invoker's X was left out.
    EXPECT_EQ(Ask("var N"), "10");
}

TEST_F(VariableActions, MathTakesLargeNumbersInAnyCulture) {
    // Spanish writes a decimal comma, so numbers put into the expression must not follow the
    // culture. The sum is 10000000000 / 1000000000 - -2.5 = 12.5, which also needs a negative
    // number after a minus sign to be understood.
    prepare = [] { Culture::SetCurrent(Culture::Named("es-ES")); };
    Try({{R"(ActionVariablesAssignNumber: {variable: {global: N}, value: 1e10},
             ActionVariableMath: {expression: "{0} / 1000000000 - {1}", result: {global: N}, variable1: {global: M}})",
          "var N", "12.5"}});
}

TEST_F(VariableActions, ATextWhereANumberIsWantedEndsTheList) {
    Perform("ActionVariableAdd: {variable: {global: S}}, ActionDebugMessage: after");
    // The failed addition is reported once, and the message after it is not reached. Perform has
    // already checked that the list does not stay busy.
    EXPECT_EQ(Problems().size(), 1u);
    EXPECT_EQ(Said(), "");
}

TEST_F(VariableActions, RandomIntegersLeaveOutTheMaximum) {
    // Both limits lose their fraction, 1.9 to 1 and 4.9 to 4, and 4 itself is left out, which
    // leaves 1, 2 and 3.
    Begin("ActionVariableRandom: {variable: {global: N}, step: Integer, minValue: 1.9, maxValue: 4.9}");
    std::set<std::string> seen;
    // With three equally likely values, 60 draws miss one of them about once in ten billion runs.
    for (int i = 0; i < 60; ++i) {
        Ask("call Script Actions.Execute");
        seen.insert(Ask("var N"));
    }
    EXPECT_THAT(seen, ElementsAre("1", "2", "3"));
}

TEST_F(VariableActions, EditAndSearchLists) {
    const std::string count = "get List ListVariables.count";
    // Reads the front of the list, which is Far at the start. It shows that an added item goes in
    // front, and that removing Far brings the empty entry there.
    const std::string first =
        ", ActionVariablesAssignSceneObject: {variable: {global: O}, valueFrom: ListVariable, list: $list}";
    const std::string select =
        "ActionListVariableSelect: {fromListVariables: $list, assignToVariable: {global: O}";
    // Adding without an item leaves the count at 4, and ClearEmpty takes out the one empty entry,
    // 4 - 1 = 3. The iterator goes from 2 to 3, the last index. Both selections must pass over the
    // empty entry, or they could answer null.
    Try({{"ActionListVariableAdd: {listVariables: $list, item: Invoker}" + first, "var O", R"("Script")"},
         {"ActionListVariableAdd: {listVariables: $list}", count, "4"},
         {"ActionListVariableRemove: {listVariables: $list}" + first, "var O", "null"},
         {"ActionListVariableClear: {listVariables: $list}", count, "0"},
         {"ActionListVariableClear: {listVariables: $list, clear: ClearEmpty}", count, "3"},
         {R"(ActionListVariableIterator: {listVariables: $list, pointer: 2},
             ActionListVariableIterator: {listVariables: $list, operation: IteratorToNext},
             ActionListVariableIterator: {listVariables: $list, operation: IteratorToVariable, variable: {global: N}})",
          "var N", "3"},
         {select + "}", "var O", R"("Near")"},
         {select + ", select: Farthest}", "var O", R"("Far")"}});
}

TEST_F(VariableActions, ALoopWaitsForActionsButNotForConditions) {
    Begin("ActionListVariableLoop: {listVariables: $list, source: Conditions, conditions: $teller}");
    // All three names are there right after Execute, with no frame between, and the empty entry
    // has added nothing.
    EXPECT_EQ(Said(), "Far Near Twin");

    Begin("ActionListVariableLoop: {listVariables: $list, actions: $teller}");
    // Teller waits 0.5 s after each name, so Far comes at 0 s and Near at about 0.5 s, while Twin
    // would need a full second.
    Wait(0.8);
    EXPECT_EQ(Said(), "Far Near");
    Ask("call Script Actions.Stop");
    Frames(5);
    EXPECT_FALSE(IsBusy());
    // Stopping the loop must also stop the list it was waiting for on Teller; otherwise Twin would
    // still be heard.
    EXPECT_EQ(Ask("get Teller IActionsList.isExecuting"), "false");
    EXPECT_EQ(Said(), "");
}

}  // namespace
