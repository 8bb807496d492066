/*
 * Saves, damages, deletes and reloads profiles, then checks both the live scene and the raw text
 * in Preferences. The fixture registers a test component, writes an empty scene and the global
 * definitions, and starts a scene with the objects a and b. A typical test changes state, calls
 * Save(), starts anew and calls Load(), so Preferences is what carries data from one run to the
 * next. Tests on scene restoring also switch on saveScenes, and then have to run frames until
 * IsLoading() is false.
 */
#include "platform/storage/Preferences.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/saves/SaveLoadManager.h"
#include "scripting/variables/VariablesManager.h"
#include "support/GameTest.h"
#include "support/Globals.h"

using namespace Tessarin;
using namespace Tessarin::Variables::VariablesManager;

namespace {

// Joins the manager when created and logs its priority when reset, which makes the order of
// loading visible through Said(). Its save data has a type without a description, so a scene that
// holds one can be loaded but not saved.
class Participant final : public Component, public IGameSave {
public:
    struct Undescribed {};
    int priority = 50;

    static void Describe(Type<Participant>& type) { type.Field("priority", &Participant::priority); }

    std::string GetUniqueName() const override { return Owner()->name; }
    const TypeInfo& GetSaveDataType() const override { return TypeOf<Undescribed>(); }
    AnyRecord GetSaveData() override { return AnyRecord::Of(Undescribed()); }
    void ResetData() override { Log::Info("{}", priority); }
    void OnLoad(const AnyRecord&) override {}
    void WhenCreated() override { SaveLoadManager::Join(this, priority); }
};

class Profiles : public GameTest {
protected:
    // The type, the scene and the globals must be in place before Restart(), because the scene it
    // starts and the tests after it refer to them by name.
    Profiles() {
        types.Add<Participant>("Participant");
        Write("scenes/Empty", "objects: []");
        // Score has no save entry and is saved by default, while Passing opts out. Passing also
        // has no value, so its definition gives 0.
        Write(GlobalsPath,
              DefiningGlobals(
                  "{name: Score, type: Number, value: 1}, {name: Passing, type: Number, save: false}"));
        Restart();
    }

    // Puts the scene back to its definitions while Preferences keeps what was saved. That is how
    // the tests stand in for quitting and running the game again.
    void Restart() {
        Start(R"(
- name: a
  id: a
  components:
    - RememberTransform
    - LocalVariables: {references: [{name: uses, type: Number}]}
    - ListVariables: {type: String, references: [{type: String, value: first}]}
- {name: b, components: [RememberActive, ListVariables: {references: [{type: SceneObject, value: $a}]}]}
)");
        Frames();
    }

    // Callers look up objects of the new scene as soon as this returns, so the frames that
    // complete the load have to run in here.
    void GoTo(const std::string& scene) {
        Scenes::Load(scene);
        Frames(2);
    }

    static SaveLoadManager& Saves() { return *SaveLoadManager::Instance(); }
};

TEST_F(Profiles, BringEverythingBackInALaterRun) {
    SetGlobal("Score", 5);
    SetGlobal("Passing", 5);
    SetLocal(Find("a"), "uses", 2);
    ListPush(Find("a"), 0, "new");
    Find("a")->SetPosition({1, 2, 3});
    Find("b")->SetActive(false);
    Saves().Save(3);
    // The profile number is padded to two digits in the key, so 3 becomes 03.
    EXPECT_THAT(Preferences::GetString("gamedata:03:variables:global"),
                HasSubstr(R"({"variables":[{"name":"Score","save":true,"type":2,)"));
    // The index stores keys and values as parallel lists: profile 3 at position 0 owns the date at
    // position 0.
    EXPECT_THAT(Preferences::GetString("gamedata:profiles"), HasSubstr(R"({"keys":[3],"values":[{"date":")"));

    Restart();
    bool calledBack = false;
    Saves().LoadLast(Callback<>::Unowned([&] { calledBack = true; }));
    // No frame runs between the load and this check. With saveScenes left off, the load finishes
    // and calls back before LoadLast() returns.
    EXPECT_TRUE(calledBack && SaveLoadManager::IsProfileLoaded());
    EXPECT_EQ(SaveLoadManager::ActiveProfile(), 3);
    EXPECT_EQ(GetGlobal("Score"), Value(5));
    // The 5 set before the save is gone, since Passing is marked save: false; 0 is its default as
    // a Number.
    EXPECT_EQ(GetGlobal("Passing"), Value(0));
    EXPECT_EQ(GetLocal(Find("a"), "uses"), Value(2));
    // "new" was pushed at index 0, so it comes back ahead of "first" and the count is 2.
    EXPECT_EQ(Get<ListVariables>("a")->Get(0)->Get(), Value("new"));
    EXPECT_EQ(Get<ListVariables>("a")->Count(), 2);
    EXPECT_EQ(Get<ListVariables>("b")->Count(), 1)
        << "a list of objects is not saved, and must not be emptied";
    EXPECT_EQ(Find("a")->Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(Find("b")->IsActive());

    // Nothing was saved as profile 4. Loading it still resets the participants, so Score returns
    // to its defined 1 and b is active again.
    Saves().Load(4);
    EXPECT_EQ(GetGlobal("Score"), Value(1));
    EXPECT_TRUE(Find("b")->IsActive());
}

// Leaving the scene destroys a, but the manager holds on to its record. The record serves a when
// the scene returns, and goes into a save made while a does not exist.
TEST_F(Profiles, KeepWhatDestroyedParticipantsLeft) {
    SetLocal(Find("a"), "uses", 2);
    GoTo("Test");
    EXPECT_EQ(GetLocal(Find("a"), "uses"), Value(2));
    GoTo("Empty");
    Saves().Save(123);

    StartIn("Empty");
    Saves().Load(123);
    // At the time of the load there was no a to receive the record, so a must pick it up when its
    // scene comes in.
    GoTo("Test");
    EXPECT_EQ(GetLocal(Find("a"), "uses"), Value(2));
}

TEST_F(Profiles, KeepTheRecordsOfThoseThatNeverStarted) {
    SetLocal(Find("a"), "uses", 2);
    Saves().Save(0);
    // The disabled LocalVariables never starts and so never takes its record from the loaded
    // profile. The save further down must carry that record over instead of dropping it.
    Start(R"(
- {name: a, id: a, components: [LocalVariables: {enabled: false, references: [{name: uses, type: Number}]}]}
- {name: c, components: [ListVariables: {save: false, type: String}]})");
    Frames();
    // The name has to be read now, because the change to the empty scene destroys c.
    const std::string unsaved = Get<ListVariables>("c")->GetUniqueName();
    Saves().Load(0);
    GoTo("Empty");
    Saves().Save(0);
    EXPECT_TRUE(Preferences::HasKey(ProfileKey(0, unsaved))) << "a list that started hands over its record";

    Restart();
    Saves().Load(0);
    EXPECT_EQ(GetLocal(Find("a"), "uses"), Value(2));
}

TEST_F(Profiles, RecordOnlyTheScenesThatCouldBeRestored) {
    DatabaseGeneral::Load()->saveScenes = true;
    // A handwritten record whose main scene does not exist but whose additive scene does. The load
    // reports Gone, stays in Test and still adds Empty.
    Preferences::SetString(ProfileKey(0, "scenes-data"),
                           R"({"mainScene":"Gone","additiveScenes":["Empty"]})");
    Saves().Load(0);
    EXPECT_TRUE(game->WaitUntil([] { return !SaveLoadManager::IsLoading(); }));
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Gone")));
    Saves().Save(0);
    EXPECT_EQ(Preferences::GetString(ProfileKey(0, "scenes-data")),
              R"({"mainScene":"Test","additiveScenes":["Empty"]})")
        << "else the profile would name a missing scene for good";
}

TEST_F(Profiles, LoadWhatARestoredSceneBringsInPriorityToo) {
    // This participant exists only once the load has brought its scene in, so it joins while the
    // load is under way.
    Write("scenes/Late", "objects: [{name: late, components: [Participant: {priority: 100}]}]");
    Preferences::SetString(ProfileKey(0, "scenes-data"), R"({"mainScene":"Late","additiveScenes":[]})");
    prepare = [] { DatabaseGeneral::Load()->saveScenes = true; };
    Start(R"(
- name: early
  components: [Participant: {priority: 0}, Trigger: {on: IgniterStart, do: [ActionLoadGame: {}]}])");
    // Must come before Frames(), where the trigger starts the load. The scene Late replaces the
    // current one, and without this the object early would go with it.
    Scenes::KeepAcrossLoads(Find("early"));
    Frames();
    EXPECT_TRUE(game->WaitUntil([] { return !SaveLoadManager::IsLoading(); }));
    // One entry for each participant: the one already present with priority 0, then the one from
    // the restored scene with 100.
    EXPECT_EQ(Said(), "0 100");
}

TEST_F(Profiles, RestoreTheirScenesWhenTheSettingsSaySo) {
    DatabaseGeneral::Load()->saveScenes = true;
    Scenes::Load("Empty", LoadMode::Additive);
    SetLocal(Find("a"), "uses", 2);
    Frames();
    Saves().Save(0);
    StartIn("Empty");
    DatabaseGeneral::Load()->saveScenes = true;
    Saves().Load(0);
    EXPECT_TRUE(game->WaitUntil([] { return !SaveLoadManager::IsLoading(); }));
    // The run began with Empty as its only scene. After the load Test is the active one again and
    // Empty is the additional one, as when the profile was saved.
    EXPECT_TRUE(Scenes::Active()->Name() == "Test" && Scenes::IsLoaded("Empty"));
    EXPECT_EQ(GetLocal(Find("a"), "uses"), Value(2));
}

TEST_F(Profiles, ADeletedOneStaysDeletedAndLaterSavesStillWork) {
    Saves().Save(1);
    // Moves the clock between the two saves, so that the second has a later date by which
    // GetLastSave() can find it.
    Ask("clock 5");
    Saves().Save(2);
    EXPECT_EQ(Saves().savesData.GetLastSave(), 2);
    Saves().DeleteProfile(2);
    EXPECT_FALSE(Preferences::HasKey("gamedata:02:variables:global") ||
                 Preferences::HasKey("gamedata:02:key-references"));
    Restart();
    // Counting after a restart shows that the deletion reached the stored index and not just the
    // manager's memory.
    EXPECT_EQ(Saves().GetSavesCount(), 1);

    // Profile 0 was never saved. Deleting it must do nothing that hinders the save that follows.
    Saves().DeleteProfile(0);
    Saves().Save(0);
    EXPECT_TRUE(Preferences::HasKey("gamedata:00:variables:global"));
}

TEST_F(Profiles, ADamagedRecordIsReportedAndTheOthersLoad) {
    SetGlobal("Score", 5);
    SetLocal(Find("a"), "uses", 2);
    Saves().Save(0);
    Preferences::SetString("gamedata:00:variables:global", "{\"variables\":7}");
    // Profile 1 has a date that cannot be read, which is the first reported problem. Profile 0 is
    // left as the last save, and its globals, damaged above, are the second.
    Preferences::SetString("gamedata:profiles",
                           R"({"keys":[0,1],"values":[{"date":"01/02/2024 03:04:05"},{"date":"soon"}]})");
    Restart();
    Saves().LoadLast();
    EXPECT_THAT(Problems(),
                ElementsAre(HasSubstr("gamedata:profiles"), HasSubstr("gamedata:00:variables:global")));
    // The damaged globals fall back to their definition, 1 instead of the saved 5, while the
    // intact record of a still loads.
    EXPECT_EQ(GetGlobal("Score"), Value(1));
    EXPECT_EQ(GetLocal(Find("a"), "uses"), Value(2));
}

TEST_F(Profiles, ASavedListOfAnotherTypeLeavesTheListAsDefined) {
    const std::string key = ProfileKey(0, Get<ListVariables>("a")->GetUniqueName());
    // The stored entry holds a boolean, but the list is defined as String. The whole record is
    // refused, so "first" is kept.
    Preferences::SetString(key, R"({"variables":[{"type":3,"varBol":{"value":true}}]})");
    Saves().Load(0);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("is not of String")));
    ASSERT_EQ(Get<ListVariables>("a")->Count(), 1);
    EXPECT_EQ(Get<ListVariables>("a")->Get(0)->Get(), Value("first"));
}

TEST_F(Profiles, LoadByPriorityAndRefuseAnUndescribedRecord) {
    Start("[{repeat: {each: [50, 100, 0, 25]}, name: p, components: [Participant: {priority: =item}]}]");
    Saves().Load(0);
    // The objects are created in the order 50, 100, 0, 25 and are visited by rising priority.
    EXPECT_EQ(Said(), "0 25 50 100");
    EXPECT_EQ(ErrorOf([] { Saves().Save(0); }),
              "Unable to serialize: Participant.Undescribed. Describe its fields");
    // The refusal comes before anything is written, so a failed save does not leave half a profile
    // behind.
    EXPECT_FALSE(Preferences::HasKey("gamedata:00:variables:global"));
}

}  // namespace
