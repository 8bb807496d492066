/*
 * Checks the helpers that the rest of the game builds on: access to singletons by name, the
 * priority queue, deep copies, ordered collections, enum aliases, rounding and angles, reading
 * vectors and random picks. Most cases are edges, such as ties, cycles, overflow or empty input,
 * where an obvious implementation would give another result. The small types at the top exist to
 * be described by name, copied or aliased.
 */
#include "foundation/kit/SingletonDataAsset.h"
#include "foundation/utils/ArrayExtensions.h"
#include "foundation/utils/EnumUtils.h"
#include "foundation/utils/Extensions.h"
#include "foundation/utils/ObjectExtensions.h"
#include "foundation/utils/PriorityQueue.h"
#include "foundation/utils/SerializableDictionary.h"
#include "foundation/utils/Utility.h"
#include "support/GameTest.h"

using namespace Utils;

namespace {

using Utilities = GameTest;

// Reached by text alone: the lookups find Instance, pay and Times under the names given in
// Describe.
struct Ledger final : Wendrel::SingletonDataAsset<Ledger> {
    static void Describe(Type<Ledger>& type) {
        type.Static("Instance", &Instance).Field("pay", &Ledger::pay);
        type.Operation("Times", [](Ledger& ledger, int weeks) { return ledger.pay * weeks; });
    }
    int pay = 0;
};

// Its field can hold a pointer to the link itself, which makes the smallest possible cycle.
struct Link {
    static void Describe(Type<Link>& type) { type.Field("next", &Link::next); }
    Value next;
};

DESCRIBED_ENUM(Crew, Fire, Police);
// The unnamed parameter serves to choose the overload by enum type. Fire has no alias, which the
// last test of names relies on.
std::vector<FieldAliasAttribute<Crew>> AliasesOf(Crew) {
    return {{Crew::Police, "Cops"}};
}

TEST_F(Utilities, SingletonsAreReachedByNameAndMissingStepsGiveTheDefault) {
    using namespace Utility;
    types.Add<Ledger>("Ledger");
    Write("resources/Pay", "Ledger: {pay: 7}");
    Start();
    EXPECT_EQ(GetSingletonFieldResult<int>("Ledger", "pay"), 7);
    // Times multiplies the asset's pay by its argument, 7 * 3.
    EXPECT_EQ(GetSingletonMethodResult<int>("Ledger", "Times", "Instance", {3}), 21);
    // An unknown type, an unknown member and an unknown way to the instance each end in the
    // default value. A member that exists with another type throws instead.
    EXPECT_EQ(GetSingletonPropertyResult<int>("Nobody", "pay"), 0);
    EXPECT_EQ(GetSingletonPropertyResult<int>("Ledger", "nothing"), 0);
    EXPECT_EQ(GetSingletonPropertyResult<int>("Ledger", "pay", "Other"), 0);
    EXPECT_THROW(GetSingletonFieldResult<std::string>("Ledger", "pay"), InvalidCast);
    EXPECT_THAT(GetTypesNames<DataAsset>(true), testing::Contains("Ledger"));
}

TEST_F(Utilities, TheQueueKeepsArrivalOrderAmongEquals) {
    struct Request {
        int priority;
        char name;
        // Compares the priority alone, so a and c are equal to the queue and their order of
        // arrival must decide.
        bool operator<(const Request& other) const { return priority < other.priority; }
    };
    Queue::PriorityQueue<Request> queue;
    for (const Request request : {Request{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}) queue.Enqueue(request);
    std::string order;
    while (queue.Count() > 0) order += queue.Dequeue().name;
    // The lowest number leaves first: b and d with 1, then a and c with 2.
    EXPECT_EQ(order, "bdac");
    EXPECT_THROW(queue.Dequeue(), Error);
}

TEST_F(Utilities, ADeepCopyKeepsSharingAndEndsOnCycles) {
    const auto list = std::make_shared<std::vector<int>>(2, 9);
    auto copy = ObjectExtensions::Copy(
        std::map<std::string, std::shared_ptr<std::vector<int>>>{{"a", list}, {"b", list}});
    // Both keys share one list. The copy must hold one new list under both keys, not two.
    EXPECT_TRUE(copy["a"] == copy["b"] && copy["a"] != list && *copy["a"] == *list);

    const auto ring = std::make_shared<Link>();
    ring->next = ring;
    const auto twin = ObjectExtensions::Copy(Value(ring)).As<std::shared_ptr<Link>>();
    EXPECT_TRUE(twin != ring && twin->next.As<std::shared_ptr<Link>>() == twin);
    // Each link owns itself through its pointer, so neither would ever be freed if the cycles were
    // left closed.
    ring->next = twin->next = {};
}

TEST_F(Utilities, CollectionsKeepTheirOrders) {
    const auto read = FromJson<IntStringDictionary>(R"({"keys":[1,2,1],"values":["a","b","c"]})");
    // Key 1 comes twice: its last value "c" wins, but it keeps the place of its first appearance.
    EXPECT_EQ(ToJson(read), R"({"keys":[1,2],"values":["c","b"]})");

    const char grid[2][3] = {{'a', 'b', 'c'}, {'d', 'e', 'f'}};
    std::string visited;
    ArrayExtensions::ForEach(grid, [&](auto& array, const auto& at) { visited += array[at[0]][at[1]]; });
    // The first index runs fastest, so the grid is read by columns: a d, b e, c f.
    EXPECT_EQ(visited, "adbecf");
}

TEST_F(Utilities, RoundingAnglesAndNames) {
    using namespace MathUtils;
    Start();
    // Halfway cases go to the even multiple, 12.5 to 12 and 13.5 to 14. A value that would round
    // to 0, such as 30, gives one whole step.
    EXPECT_THAT((std::array{RoundToValue(1250, 100), RoundToValue(1350, 100), RoundToValue(30, 100)}),
                ElementsAre(1200, 1400, 100));
    // Whole numbers stay, a fraction below a half rises to the half, and a half rises to the next
    // whole.
    EXPECT_THAT((std::array{RoundUpHalfDecimal(2), RoundUpHalfDecimal(2.1f), RoundUpHalfDecimal(2.5f)}),
                ElementsAre(2, 2.5f, 3));
    // In C++ this division overflows and is undefined, so it needs a case of its own.
    EXPECT_EQ(GetRemainder(INT64_MIN, -1), 0);
    // The difference is far below 0.01 and still fails, so the tolerance is relative to the values
    // and not absolute.
    EXPECT_FALSE(NearlyEqual(0, 0.000001f, 0.01f));
    // The short way across 0 counts, 20 and not 340. The signed angle below does likewise and
    // ignores the pitch of 30.
    EXPECT_EQ(AngleDifference(10, 350), 20);
    EXPECT_NEAR(SignedAngleXZ(FromEuler({0, 10, 0}), FromEuler({30, 350, 0})), -20, 0.01);
    EXPECT_EQ(Parse("(1.0, -2.5, 0.25)"), Vec3(1, -2.5f, 0.25f));
    EXPECT_EQ(Parse("(1.0, 2.0)"), Vec3(0));
    EXPECT_THAT(Problems(), ElementsAre("Error parsing string (1.0, 2.0) into a Vector3"));
    EXPECT_EQ(EnumUtils::ToEnum<Crew>("COPS"), Crew::Police);
    // The lookup ignores case, takes the name or the alias and gives the alias in lower case.
    // Without an alias, or for an unknown name, the result is empty.
    for (const auto& [text, alias] : std::initializer_list<std::pair<const char*, const char*>>{
             {"police", "cops"}, {"POLICE", "cops"}, {"cops", "cops"}, {"Fire", ""}, {"army", ""}})
        EXPECT_EQ(EnumUtils::ToAlias<Crew>(text), alias) << text;
}

TEST_F(Utilities, AVectorIsReadInTheCulturesFormAndInThePointForm) {
    const Vec3 read(1.5f, 2, 3);
    // The point form is read in both cultures, the comma form only where the comma is the decimal
    // sign. A zero vector marks the failed reading, so no other case may expect zero.
    const std::tuple<const char*, const char*, Vec3> cases[] = {{"en-US", "(1.5, 2.0, 3.0)", read},
                                                                {"en-US", "(1,5; 2,0; 3,0)", Vec3(0)},
                                                                {"es-ES", "(1.5, 2.0, 3.0)", read},
                                                                {"es-ES", "(1,5; 2,0; 3,0)", read}};
    for (const auto& [culture, text, vector] : cases) {
        prepare = [culture] { Culture::SetCurrent(Culture::Named(culture)); };
        Start();
        EXPECT_EQ(MathUtils::Parse(text), vector) << culture << ' ' << text;
        // A comma is no decimal point in English, and reading it as a group separator would give 15.
        EXPECT_EQ(Problems().size(), vector == Vec3(0) ? 1u : 0u) << culture << ' ' << text;
    }
}

TEST_F(Utilities, RandomPicksFollowTheirWeightsAndNeverRepeatAnElement) {
    Start();
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) ++drawn[MathUtils::GetRandomWeightedIndex(std::vector{0, 1, -2, 3})];
    // Weights of 0 and below are never drawn, which leaves indices 1 and 3 with 1 and 3 parts of
    // 4, so 3 is expected 3000 times in 4000. The size is checked first because indexing the map
    // would add entries.
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_NEAR(drawn[3], 3000, 100);
    EXPECT_EQ(MathUtils::GetRandomWeightedIndex(std::vector{0.0f}), -1);
    // Asked for more than there are, it gives each element once and stops.
    EXPECT_THAT(Extensions::PickRandom(std::vector{1, 2, 3}, 9), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THROW(Extensions::PickRandom(std::vector<int>()), Error);
}

}  // namespace
