/*
 * Asks conditions for their answer, one at a time, against a fixed set of global variables and a
 * small scene. A condition is wrapped in a list on the object Script and checked with Script as
 * its invoker. The tables pair the text of a condition with the answer wanted, so a new case is
 * one more row. Two further tests check the same loaded condition several times, because its
 * answer depends on earlier checks or on the frame.
 */
#include "actions/LeafTest.h"
#include "scripting/triggers/ICondition.h"

namespace {

class ConditionLeaves : public LeafTest {
protected:
    ConditionLeaves() {
        // E and O are defined without a value, which is not the same as a name that nobody
        // defined: the rows for Nobody cover that.
        Write(GlobalsPath, DefiningGlobals(R"(
            {name: N, type: Number, value: 2.5}, {name: Ten, type: Number, value: 10}, {name: B, type: Bool, value: true},
            {name: S, type: String, value: Hi}, {name: E, type: String}, {name: V, type: Vector3, value: [1, 2, 3]},
            {name: C, type: Color, value: "#FF0000"}, {name: O, type: SceneObject})"));
        // Off is inactive and has one child, which is therefore inactive too although it is not
        // switched off itself. List holds an empty slot before Off, so a search has to get past
        // the empty one.
        stage = R"(
- {name: Off, id: off, active: false, tag: Dark, components: [RigidBody: {isKinematic: true}],
   children: [{name: Inner, components: [HookPlayer: {id: hook}]}]}
- {name: List, id: list, components: [ListVariables: {references: [{type: SceneObject}, {type: SceneObject, value: $off}]}]})";
    }

    bool Holds() { return Get<Tessarin::IConditionsList>("Script")->Check(Find("Script")); }
};

TEST_F(ConditionLeaves, AnswerForTheScene) {
    // Some rows mark a border. EqualInteger takes 2.5 and 2 as equal, where the plain comparison
    // does not. Colours that differ by 0.000001 are equal, and vectors that differ by 0.001 are
    // not. For remainders, 10 / 2.5 is exactly 4, while 10 / 3 leaves 1. An undefined variable has
    // no common rule: the number row holds, but the bool, string and remainder rows do not.
    // Without a target, ConditionActiveObject fails even when asked for an inactive one.
    const std::pair<const char*, bool> cases[] = {
        {"ConditionVariableNumber: {variable: {global: N}, compareTo: 2}", false},
        {"ConditionVariableNumber: {variable: {global: N}, comparison: EqualInteger, compareTo: 2}", true},
        {"ConditionVariableNumber: {variable: {global: N}, comparison: Less, compareTo: 2.5}", false},
        {"ConditionVariableNumber: {variable: {global: N}, comparison: LessOrEqual, compareTo: 2.5}", true},
        {"ConditionVariableNumber: {variable: {global: Ten}, comparison: Greater, compareTo: {global: N}}",
         true},
        {"ConditionVariableNumber: {variable: {global: Nobody}}", true},
        {"ConditionVariableBool: {variable: {global: B}, compareTo: true}", true},
        {"ConditionVariableBool: {variable: {global: Nobody}, compareTo: false}", false},
        {"ConditionVariableString: {variable: {global: S}, compareTo: hi}", false},
        {"ConditionVariableString: {variable: {global: S}, compareTo: Hi}", true},
        {"ConditionVariableString: {variable: {global: E}}", true},
        {"ConditionVariableString: {variable: {global: Nobody}}", false},
        {"ConditionVariableColor: {variable: {global: C}, compareTo: [1, 0.000001, 0]}", true},
        {"ConditionVariableVector3: {variable: {global: V}, compareTo: [1, 2, 3.001]}", false},
        {"ConditionVariableSceneObject: {variable: {global: O}}", true},
        {"ConditionVariableSceneObject: {variable: {global: O}, compareTo: Invoker}", false},
        {"ConditionVariableNumberRemainderisZero: {variable: {global: Ten}, denominator: 2.5}", true},
        {"ConditionVariableNumberRemainderisZero: {variable: {global: Ten}, denominator: 3}", false},
        {"ConditionVariableNumberRemainderisZero: {variable: {global: Nobody}, denominator: 3}", false},
        {"ConditionCompareChildCount: {variable: $off, compareTo: 1}", true},
        {"ConditionActiveObject: $off/Inner", false},
        {"ConditionActiveObject: {target: $off/Inner, isActive: false}", true},
        {"ConditionActiveObject: {isActive: false}", false},
        {"ConditionExistsObject: $off", true},
        {"ConditionExistsObject: Camera", false},
        {"ConditionEnabledComponent: {component: $hook, state: IsDisabled}", true},
        {"ConditionTag: {targetSceneObject: $off, conditionTag: Dark}", true},
        {"ConditionObjectInList: {listVariables: $list, containsObject: $off}", true},
        {"ConditionObjectInList: {listVariables: $list}", false},
        {"ConditionListVariableCount: {listVariable: $list, comparison: LessThan, count: 3}", true},
        {"ConditionListVariableCount: {comparison: LessThan, count: 3}", false},
        {"ConditionRigidbody", true},
        {"ConditionRigidbody: {target: $list}", false},
        {"ConditionRigidbody: {target: $off}", true},
        {"ConditionRigidbody: {target: $off, condition: IsSleeping}", false},
        {"ConditionSceneLoaded: Test", true},
        {"ConditionSceneLoaded: Boot", false},
        {"ConditionHasSaveGame", false},
        {"ConditionSimple: false", false},
        {"ConditionPattern: []", false}};
    for (const auto& [condition, holds] : cases) {
        // The script is loaded anew for each row, so no condition sees what the one before it left
        // behind.
        Load(fmt::format("IConditionsList: [{}]", condition));
        EXPECT_EQ(Holds(), holds) << condition;
    }
}

// The pattern keeps its place between checks of the same loaded script, so the load must stay
// outside the loop.
TEST_F(ConditionLeaves, APatternGoesRound) {
    Load("IConditionsList: [ConditionPattern: [False, False, True]]");
    // Each check moves the pattern on by one, so there may be just one per round. Seven checks go
    // twice round and begin a third: numbers 2 and 5 hold.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Holds(), i % 3 == 2) << i;
}

TEST_F(ConditionLeaves, FollowAPressFrameByFrame) {
    // The wanted text has one mark per step of the press: going down, staying down and going up.
    // With no state given, the key condition holds on the release, while the mouse condition holds
    // as long as the button is down.
    const std::pair<const char*, const char*> cases[] = {
        {"ConditionInputKey", "--x"},
        {"ConditionInputKey: {state: JustPressed}", "x--"},
        {"ConditionInputMouse", "xx-"},
        {"ConditionInputMouse: {button: RightButton}", "---"}};
    for (const auto& [condition, wanted] : cases) {
        Load(fmt::format("IConditionsList: [{}]", condition));
        // The mouse rows all press the left button, which is why the row for RightButton stays
        // false throughout.
        const KeyCode key = std::strstr(condition, "Mouse") ? KeyCode::Mouse0 : KeyCode::Space;
        std::string seen;
        // The second true keeps the key down for one more step, which tells JustPressed from being
        // held. Ending with false leaves the key up for the next row.
        for (const bool down : {true, true, false}) {
            game->Key(key, down);
            seen += Holds() ? 'x' : '-';
        }
        EXPECT_EQ(seen, wanted) << condition;
    }
}

}  // namespace
