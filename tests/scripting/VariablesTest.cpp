/*
 * Checks global, local and list variables, and the properties and selectors that read them for a
 * given invoker. The fixture defines the globals and starts a scene where a refers to b, which is
 * marked as the player and has the child c with a variable of its own. Selectors and properties
 * are parsed from short YAML texts, as they would appear in content. Changes are observed through
 * listeners that log, and Said() is compared with the expected calls.
 */
#include "scripting/targets/TargetPosition.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/GlobalVariablesManager.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"
#include "scripting/variables/VariablesManager.h"
#include "support/GameTest.h"
#include "support/Globals.h"

using namespace Tessarin;
using namespace Tessarin::Variables::VariablesManager;
using Position = ListVariables::Position;

namespace {

class Scopes : public GameTest {
protected:
    Scopes() {
        // Score is defined twice on purpose. The first definition wins, so it is a Number of 2.7
        // and is listed once.
        Write(GlobalsPath, DefiningGlobals("{name: Score, type: Number, value: 2.7}, {name: Score, type: "
                                           "Bool}, {name: On, type: Bool}"));
        Start(R"(
- name: a
  components:
    - LocalVariables: {references: [{name: player, type: SceneObject, value: $b}, {name: spot, type: Vector2, value: [1, 2]}]}
    - ListVariables: {type: Number, references: [{repeat: {count: 3}, type: Number, value: =i}]}
- name: b
  id: b
  position: [0, 0, 4]
  rotation: [0, 90, 0]
  components: [HookPlayer]
  children: [{name: c, components: [LocalVariables: {references: [{name: health, type: Number, value: 9}]}]}]
)");
        Frames();
    }

    // Parses a value straight from text, so that a test needs no component to hold it.
    template <class T>
    static T Read(const std::string& yaml) {
        return Reader(Form::Content).Read<T>(ParseYaml(yaml, "test"));
    }

    static auto Sayer() {
        return Callback<std::string>::Unowned([](const std::string& name) { Log::Info("{}", name); });
    }
};

TEST_F(Scopes, AGlobalKeepsItsTypeAndTellsOfChanges) {
    EXPECT_THAT(GlobalVariablesManager::Instance()->GetNames(), ElementsAre("Score", "On"));
    for (const char* name : {"Score", "On", "Nobody"}) Events().SetOnChangeGlobal(Sayer(), name);
    // The text converts to the Number 2.5, so the variable keeps its type. Text that is no number,
    // such as "many", throws below.
    SetGlobal("Score", "2.5");
    // Setting an undefined global is ignored: it is not created, and its listener is not called.
    SetGlobal("Nobody", 1);
    EXPECT_THROW(SetGlobal("On", 1), InvalidCast);
    EXPECT_THROW(SetGlobal("Score", "many"), InvalidCast);
    EXPECT_EQ(GetGlobal("Score"), Value(2.5f));
    EXPECT_TRUE(GetGlobal("Nobody").IsNone());
    // One call, for the one set that succeeded; those that threw are not announced.
    EXPECT_EQ(Said(), "Score");
}

TEST_F(Scopes, LocalsAreFoundByPathAndResetToTheirDefinitions) {
    // The path goes through the variable player to b, but health belongs to its child c. It is
    // found only when children are included, as the last argument of the next call asks.
    EXPECT_FALSE(ExistsLocal(Find("a"), "player/health"));
    SetLocal(Find("a"), "player/health", 3, true);
    EXPECT_EQ(GetLocal(Find("c"), "health"), Value(3));
    SetGlobal("Score", 0);
    ListClear(Find("a"));
    // Restores all three kinds at once: the local to 9, the global to 2.7 and the cleared list to
    // its three items.
    Reset();
    EXPECT_EQ(GetLocal(Find("c"), "health"), Value(9));
    EXPECT_EQ(GetGlobal("Score"), Value(2.7f));
    EXPECT_EQ(Get<ListVariables>("a")->Count(), 3);
}

TEST_F(Scopes, AListWrapsItsIteratorAndInsertsOnSet) {
    const Ref<ListVariables> list = Get<ListVariables>("a");
    // The iterator starts at 0 and moves before it reads, so Next gives 1, 2 and then wraps to 0.
    // Previous wraps back to 2.
    for (const int expected : {1, 2, 0}) EXPECT_EQ(list->Get(Position::Next)->Get<int>(), expected);
    EXPECT_EQ(list->Get(Position::Previous)->Get<int>(), 2);

    const auto say = [](int index, const Value& was, const Value& is) {
        Log::Info("{}:{}>{}", index, was.ToString(), is.ToString());
    };
    Events().StartListenListAny(VariablesEvents::ListListener::Unowned(say), Find("a"));
    const auto last = Read<VariableProperty>("{list: Invoker, select: Last}");
    // Setting Last appends instead of overwriting. The list 0, 1, 2 gains a 7 at index 3, reported
    // with an empty old value as 3:>7.
    last.Set(7, Find("a"));
    EXPECT_EQ(last.Get(Find("a")), Value(7));
    // Index 7 is beyond the four items, so nothing is removed and no listener is called.
    list->Remove(Position::Index, 7);
    list->Remove(Position::First);
    EXPECT_EQ(Said(), "3:>7 0:0>");
}

TEST_F(Scopes, PropertiesHoldAConstantOrAVariable) {
    // Rounds down and not towards zero, so -0.5 gives -1; likewise 2.7 gives 2.
    EXPECT_EQ(Read<NumberProperty>("-0.5").GetInt({}), -1);
    EXPECT_EQ(Read<NumberProperty>("{global: Score}").GetInt({}), 2);
    // The player is b, yet health is on its child c, so this lookup includes children.
    EXPECT_EQ(Read<NumberProperty>("{local: health, on: Player}").GetValue({}), 9);
    // A missing variable reads as empty text, but cannot pass for a number.
    EXPECT_EQ(Read<StringProperty>("{global: Nobody}").GetValue({}), "");
    EXPECT_THROW(Read<NumberProperty>("{global: Nobody}").GetValue({}), InvalidCast);
    EXPECT_THROW(Read<BoolProperty>("{global: Score}").GetValue({}), InvalidCast);
}

TEST_F(Scopes, SelectorsResolveForTheInvoker) {
    // The offset turns with its target. Player stands at (0, 0, 4), rotated by 90 degrees about y,
    // so its x axis points along -z and the result is (0, 0, 3). The invoker is not rotated and
    // gives (1, 0, 0). There is no camera in the scene, so that target gives zero without the
    // offset, as does a global that holds a number.
    const std::pair<const char*, Vec3> points[] = {{"[1, 2, 3]", {1, 2, 3}},
                                                   {"{target: Player, offset: [1, 0, 0]}", {0, 0, 3}},
                                                   {"{target: Invoker, offset: [1, 0, 0]}", {1, 0, 0}},
                                                   {"{target: Camera, offset: [1, 0, 0]}", {}},
                                                   {"{local: player}", {0, 0, 4}},
                                                   {"{local: spot}", {1, 2, 0}},
                                                   {"{global: Score}", {}}};
    for (const auto& [yaml, point] : points) {
        EXPECT_LT(glm::distance(Read<TargetPosition>(yaml).GetPosition(Find("a"), Space::Self), point), 1e-5)
            << yaml;
    }
    // From a at the origin to b at (0, 0, 4), reduced to unit length.
    EXPECT_EQ(Read<TargetDirection>("Player").GetDirection(Find("a")), Axis::Forward);
    // A zero vector has no direction and must come back as zero, not as the result of a division
    // by zero.
    EXPECT_EQ(Read<TargetDirection>("[0, 0, 0]").GetDirection(Find("a")), Vec3(0));
    EXPECT_EQ(Read<TargetSceneObject>("{local: player}").GetSceneObject(Find("a")), Find("b"));
    EXPECT_FALSE(Read<TargetSceneObject>("{global: Score}").GetSceneObject(Find("a")));
}

TEST_F(Scopes, ASelectorNamesItsSource) {
    // The name describes the source and not the object found: a variable shows its scope and path,
    // and an unset object shows (null).
    const std::pair<const char*, const char*> names[] = {{"Player", "Player"},
                                                         {"{target: SceneObject}", "(null)"},
                                                         {"{local: player}", "local[player]"},
                                                         {"{global: Score}", "global[Score]"},
                                                         {"{list: Invoker, select: Last}", "(unknown)"}};
    for (const auto& [yaml, name] : names) EXPECT_EQ(Read<TargetSceneObject>(yaml).ToString(), name) << yaml;
}

TEST_F(Scopes, ASelectorHearsItsVariableUntilItStopsOrGoes) {
    {
        auto selector = Read<TargetSceneObject>("{global: Score}");
        selector.eventChangeVariable.Add(Callback<>::Unowned([] { Log::Info("changed"); }));
        selector.StartListeningVariableChanges({});
        SetGlobal("Score", 1);
        selector.StopListeningVariableChanges({});
        SetGlobal("Score", 2);
        // Listens again so that the selector is destroyed while subscribed. The set after the
        // block must not reach it, which leaves one logged change, from the first set.
        selector.StartListeningVariableChanges({});
    }
    SetGlobal("Score", 3);
    EXPECT_EQ(Said(), "changed");
}

}  // namespace
