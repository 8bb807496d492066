/*
 * Checks how content text turns into objects, assets and records, and how those are written back.
 * The Loading fixture registers Gadget and Paint by name and writes a Lamp template before a test
 * body runs. A test then adds content with Write, begins a scene with Start and looks at the
 * outcome through Get, Find, Ask or Problems. The closing tests turn JSON into values and back.
 */
#include "platform/content/Copy.h"
#include "platform/content/Records.h"
#include "support/GameTest.h"

namespace {

// Cross is 5 and not 1, which tells the written forms apart: scene content takes the name and
// refuses mood 1, while ToJson writes 5.
DESCRIBED_ENUM(Mood, Calm, Cross = 5);

class Paint final : public DataAsset {
public:
    Color color;
    Ref<Paint> next;

    static void Describe(Type<Paint>& type) {
        type.Field("color", &Paint::color).Field("next", &Paint::next);
    }
};

struct Entry {
    static void Describe(Type<Entry>& type) {
        type.Field("mood", &Entry::mood)
            .Field("at", &Entry::at)
            .Field("text", &Entry::text)
            .Field("paint", &Entry::paint);
    }

    // RecordsGoThroughJson fills an Entry by position, so reordering these members changes which
    // value each one gets.
    Mood mood = Mood::Calm;
    Vec3 at;
    std::string text = "default";
    Ref<Paint> paint;
};

class Gadget final : public Component {
public:
    int count = 1;
    Entry entry;
    Ref<Gadget> other;
    std::vector<Ref<SceneObject>> parts;
    Event<int> onUse;

    static void Describe(Type<Gadget>& type) {
        type.Field("count", &Gadget::count).Field("entry", &Gadget::entry).Field("other", &Gadget::other);
        type.Field("parts", &Gadget::parts).Field("onUse", &Gadget::onUse);
        // Content names this as Gadget.Add. The amount is the raised value unless the listener
        // brings its own in "with".
        type.Operation("Add", [](Gadget& gadget, int amount) { return gadget.count += amount; });
    }
};

class Loading : public GameTest {
protected:
    // Types have to be known by name before content that mentions them is loaded. In the template,
    // =...onUse and =...extras splice a list parameter into the list around it, so their empty
    // defaults add nothing.
    Loading() {
        types.Add<Gadget>("Gadget");
        types.Add<Paint>("Paint");
        Write("templates/Lamp", R"(
parameters: {height: 2, onUse: [], extras: []}
object:
  name: Lamp
  id: lamp
  components:
    - Gadget: {other: $bulb, onUse: [{target: $bulb, call: Gadget.Add}, =...onUse]}
  children:
    - {name: "Bulb ${height}", id: bulb, position: [0, =height/4, 0], components: [Gadget]}
    - =...extras
)");
    }
};

// a uses $inner before b declares it, so ids must resolve across the whole scene and not in
// reading order. Red and Blue name each other, and next->next is the same Paint again because an
// asset is shared, not loaded anew.
TEST_F(Loading, ReadsFieldsReferencesAndThingsWrittenInPlace) {
    Write("paints/Red", "Paint: {color: '#ff0000', next: paints/Blue}");
    Write("paints/Blue", "Paint: {color: [0, 0, 1], next: paints/Red}");
    Start(R"(
- name: a
  components:
    - Gadget: {other: $inner, entry: {mood: Cross, paint: paints/Red}, parts: $b/*}
- name: b
  id: b
  components:
    - Gadget: {other: {Gadget: {id: inner, count: 7, entry: {paint: {color: "#00ff00"}}}}}
  children: [{name: c}, {name: d}]
)");
    const Ref<Gadget> gadget = Get<Gadget>("a");
    EXPECT_EQ(gadget->other, Get<Gadget>("b")->other);
    EXPECT_EQ(gadget->other->count, 7);
    EXPECT_EQ(gadget->other->entry.paint->color, (Color{0, 1, 0}));
    EXPECT_EQ(gadget->entry.paint->next->next, gadget->entry.paint);
    EXPECT_EQ(Ask("get a Gadget.parts"), R"(["b/c","b/d"])");
    EXPECT_EQ(Ask("get a Gadget.entry"),
              R"({"mood":"Cross","at":[0,0,0],"text":"default","paint":"paints/Red"})");
}

// The id bulb exists twice: inside the template it is the Lamp's own child, but in the values
// handed over it is Counter. Raise(4) takes Bulb 6 from 1 to 5, while Counter gets its fixed 100
// and ends at 101. The Lamp in extras keeps the default height of 2.
TEST_F(Loading, TemplatesTakeValuesWhoseIdsAreTheUsers) {
    Start(R"(
- {name: Counter, id: bulb, components: [Gadget]}
- template: templates/Lamp
  name: Tall
  with:
    height: 6
    onUse: [{target: $bulb, call: Gadget.Add, with: 100}, {target: $bulb, call: SetActive, with: false}]
    extras: [{template: templates/Lamp}]
)");
    EXPECT_EQ(Find("Tall/Bulb 6")->LocalPosition(), Vec3(0, 1.5, 0));
    Get<Gadget>("Tall")->onUse.Raise(4);
    EXPECT_EQ(Get<Gadget>("Bulb 6")->count, 5);
    EXPECT_EQ(Get<Gadget>("Tall/Lamp/Bulb 2")->count, 1);
    EXPECT_EQ(Get<Gadget>("Counter")->count, 101);
    EXPECT_FALSE(Find("Counter")->IsActive());
}

// For i = 0, 1, 2 onlyIf gives -1, 0, 1, so the middle post is left out and the others keep their
// numbers. Post 3 has i = 2: x is 2 * 2 = 4 and the count 2 * 10 = 20. East is the second item, so
// one turn of 90 degrees swings (0, 0, 1) to the right.
TEST_F(Loading, RepeatsAndIncludes) {
    Write("fragments/Counted", "parameters: {n: 0}\nvalue: {Gadget: {count: =n*10}}");
    Start(R"(
- name: Post
  repeat: {count: 3, step: [2, 0, 0]}
  onlyIf: =i-1
  position: [0, 1, 0]
  components: [{include: fragments/Counted, with: {n: =i}}]
- repeat: {each: [{n: North}, {n: East}], as: side, turn: [0, 90, 0]}
  name: =side.n
  position: [0, 0, 1]
)");
    EXPECT_EQ(Ask("find Gadget"), R"(["Post 1","Post 3"])");
    EXPECT_EQ(Find("Post 3")->Position(), Vec3(4, 1, 0));
    EXPECT_EQ(Get<Gadget>("Post 3")->count, 20);
    EXPECT_LT(glm::distance(Find("East")->Position(), Axis::Right), 1e-5);
}

TEST_F(Loading, ACopyRefersIntoItself) {
    Start();
    const auto source = Content::Load<Gadget>("templates/Lamp");
    const Ref<Gadget> first = CopyOf(source);
    // The copy is made a child of the very object it copies, yet holds one child, the bulb, and
    // not itself. Its references lead to its own bulb: Raise(2) makes that one 1 + 2 = 3 and
    // leaves the bulbs of first and source at 1.
    const Ref<Gadget> second = CopyOf(first, Vec3(1, 2, 3), Quat(), first->Owner());
    second->onUse.Raise(2);
    EXPECT_EQ(second->other->count, 3);
    EXPECT_EQ(second->other->Owner()->Parent(), second->Owner());
    EXPECT_EQ(second->Owner()->Children().size(), 1);
    EXPECT_EQ(first->other->count + source->other->count, 2);
    // Two gadgets for each of the two copies; those of the loaded template are not counted as part
    // of the scene.
    EXPECT_EQ(FindAll<Gadget>().size(), 4);
}

TEST_F(Loading, MistakesNameTheFileTheLineAndWhatWasExpected) {
    Write("templates/Loop", "object: {children: [{template: templates/Loop}]}");
    const std::pair<const char*, const char*> cases[] = {
        {"components: [ActionWait: {wiatTime: 1}]",
         R"(scenes/Test.yaml:3: ActionWait has no field "wiatTime" (did you mean "waitTime"?))"},
        {"components: [Gadgte]", R"(:3: there is no type "Gadgte" (did you mean "Gadget"?))"},
        {"components: [IAction]", ":3: IAction is abstract"},
        {"components: [Gadget: {count: 1.5}]", R"(:3: expected a whole number, found "1.5")"},
        {"components: [Gadget: {count: 3000000000}]", ":3: expected a number from"},
        {"components: [Gadget: {entry: {mood: Cros}}]", R"(:3: there is no member "Cros" among Calm, Cross)"},
        {"components: [Gadget: {entry: {mood: 1}}]", R"(:3: there is no member "1" among Calm, Cross)"},
        {"layer: 32", ":3: expected a number from 0 to 31"},
        {"position: [=0/0, 0, 0]", ":3: expected a number, found"},
        {"components: [Gadget: {other: $nobody}]", R"(:3: there is no id "nobody")"},
        {"components: [Gadget: {other: $plain}]", ":3: expected Gadget, found Plain"},
        {"components: [Gadget: {entry: {paint: paints/None}}]", R"(:3: there is no asset "paints/None")"},
        {"components: [Gadget: {onUse: [{target: $plain, call: Gadget.Ad}]}]",
         R"(:3: Gadget has no operation "Ad")"},
        {"components: [Gadget: {onUse: [{target: $plain, call: Gadget.Add}]}]", ":3: Plain has no Gadget"},
        {"id: plain", R"(:3: the id "plain" is taken)"},
        {"position: [1, 2]", ":3: expected [x, y, z], found a list"},
        {"position: [=wide, 0, 0]", R"(:3: there is no parameter "wide")"},
        {"template: templates/Lamp, with: {hieght: 1}", R"(:3: templates/Lamp.yaml has no field "hieght")"},
        {"template: templates/Loop", R"(templates/Loop.yaml:1: "templates/Loop" contains itself)"},
        {"template: ../outside", ":3: the path \"../outside\" leaves the content folders"},
        {"name: [a", "scenes/Test.yaml:3: "},
    };
    for (const auto& [fields, message] : cases) {
        EXPECT_THAT(ErrorOf([&] { Start(fmt::format("\n- {{name: Plain, id: plain}}\n- {{{}}}", fields)); }),
                    HasSubstr(message));
    }
}

TEST_F(Loading, NothingOfAFaultyFileStaysLoaded) {
    Write("paints/A", "Paint: {next: paints/B, color: nonsense}");
    Write("paints/B", "Paint: {next: paints/A}");
    Start();
    // B has no mistake of its own, but it refers to A, so it must not stay behind holding a
    // half-read asset. A failed load answers an empty reference and reports a problem instead of
    // throwing.
    EXPECT_FALSE(Content::Load<Paint>("paints/A"));
    EXPECT_FALSE(Content::Load<Paint>("paints/B"));
    EXPECT_EQ(Problems().size(), 2);
}

TEST_F(Loading, RecordsGoThroughJson) {
    Write("resources/deep/Red", "Paint: {}");
    Start();
    const Entry entry{Mood::Cross, {0.1f, 2, -3}, "a \"b\"", Resources::LoadAll<Paint>().at(0)};
    const std::string json =
        R"({"mood":5,"at":{"x":0.1,"y":2,"z":-3},"text":"a \"b\"","paint":"resources/deep/Red"})";
    EXPECT_EQ(ToJson(entry), json);
    EXPECT_EQ(ToJson(FromJson<Entry>(json)), json);
    EXPECT_EQ(FromJson<Entry>(R"({"unknown":1})").text, "default");
    // The last text nests 100,000 lists, which has to end in a ContentError and not in an
    // exhausted stack.
    for (const std::string& bad :
         {std::string("{"), std::string("[1]"), std::string(R"({"mood":"x"})"), std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Entry>(bad), ContentError);
    }
}

// Whole numbers and fractions stay apart: -0 becomes 0 but -0.0 remains, and 1e2 is written 100.0.
// The escaped surrogate pair is read as one character.
TEST_F(Loading, JsonKeepsEachValueAsWrittenAndAKeyGivenTwiceItsFirstPlaceAndLastValue) {
    const std::pair<std::string, std::string> cases[] = {
        {"[-0, 1e2, 1.0, -0.0, 9223372036854775807, -9223372036854775808]",
         "[0,100.0,1.0,-0.0,9223372036854775807,-9223372036854775808]"},
        // Too large for 64 bits, and still whole.
        {"[18446744073709551616, -9223372036854775809, 99999999999999999999999]",
         "[18446744073709551616,-9223372036854775809,99999999999999999999999]"},
        {R"({"a": 1, "b": {"c": 2, "c": {"d": 3}}, "a": [4], "e": null})",
         R"({"a":[4],"b":{"c":{"d":3}},"e":null})"},
        {R"(["\u00e9\ud83d\ude00\n\"\\", "é"])", R"(["é😀\n\"\\","é"])"},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(WriteJson(ParseJson(text)), read) << text;

    // A key given again among many keeps its first place; how fast a large record reads is in the benchmarks.
    constexpr size_t Keys = 20'000;
    std::string many = "{";
    for (size_t i = 0; i < Keys; ++i) many += fmt::format(R"("k{}": {}, )", i, i);
    // That makes 20,001 entries for 20,000 different keys. The repeated k0 changes the first item,
    // so the last one is still k19999.
    many += R"("k0": "last"})";
    const Node node = ParseJson(many);
    ASSERT_EQ(node.keys.size(), Keys);
    EXPECT_EQ(node.keys.front(), "k0");
    EXPECT_EQ(node.items.front().text, "last");
    EXPECT_EQ(node.items.back().text, std::to_string(Keys - 1));
}

}  // namespace
