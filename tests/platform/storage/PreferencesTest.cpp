/*
 * Starts the game over a temporary data folder, damages or blocks the stored files, and checks
 * what is loaded, what is reported and what a later save leaves on disk. The usual path is to
 * prepare files, start, read values and problems, save, wait for the writes and start again.
 * Failures come either from real file system objects or from a hook that fails chosen steps of a
 * write. That hook is shared by the process, so fixtures that use it clear it when they end.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "meta/loop/LevelsManager.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/vendors/Journal.h"
#include "platform/vendors/Notifications.h"
#include "platform/vendors/Publisher.h"
#include "platform/vendors/Vendor.h"
#include "scripting/saves/SaveLoadManager.h"
#include "support/GameTest.h"
#include "support/Globals.h"

namespace {

class Storing : public GameTest {
protected:
    // The hook outlives the test object, so without this the next test in the process would
    // inherit the failures.
    ~Storing() override { Files::SimulateFailures({}); }

    // Two keys change together, so a file that mixed an old state with a new one would show two
    // different numbers.
    void Buy(int number) {
        Preferences::SetInt("paid", number);
        Preferences::SetInt("owned", number);
    }

    std::string Stored() {
        Preferences::WaitForWrites();
        // Parsing the text and writing it again drops the file's layout, so tests can compare the
        // result with a compact string.
        return WriteJson(ParseJson(Files::Read(data.path / "preferences.json")));
    }
};

TEST_F(Storing, KeepsEachKindAcrossRuns) {
    Start();
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetFloat("huge", 1e30f);
    Preferences::SetString("text", "4\n\"é\"");
    // This ends the first run and begins a second on the same folder, so the values below come
    // from the file, although nothing was flushed by hand.
    Start();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetFloat("huge"), 1e30f);
    EXPECT_EQ(Preferences::GetString("text"), "4\n\"é\"");
    EXPECT_EQ(Preferences::GetFloat("int"), -3);
    // A whole number may be read as a float, but not the other way round: 2 was stored as a float,
    // so asking for an int gives the default of 9 and a warning.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_THAT(Problems(),
                ElementsAre(HasSubstr(
                    "\"float\" cannot be read in preferences.json (it is a number with a point, not")));
}

TEST_F(Storing, AFailedWriteLeavesOneWholeStateAndIsTriedAgain) {
    // The keys come out as owned, then paid, although Buy sets them the other way round. Doubled
    // braces are literal, and {0} puts the same number in both places.
    const auto whole = [](int n) { return fmt::format(R"({{"owned":{0},"paid":{0}}})", n); };
    Start();
    Buy(0);
    Wait(1);
    ASSERT_EQ(Stored(), whole(0));

    // Every round expects a failed write, so this may not exceed the number of file steps that a
    // save takes. If a save takes fewer steps, the last rounds find no problem logged and the test
    // fails.
    constexpr int StepsOfAWrite = 12;
    for (int failing = 1; failing <= StepsOfAWrite; ++failing) {
        // The counter lives in the lambda and reaches 0 once. With 3 it goes 2, 1, 0, so the third
        // step fails, and the retry goes on with negative numbers and succeeds.
        Files::SimulateFailures([left = failing]() mutable { return --left == 0; });
        Buy(failing);
        Preferences::Flush();
        Frames();
        // Depending on the step that failed, the old state or the new one is on disk, but either
        // has to be whole. After a second the retry must have stored the new one.
        EXPECT_THAT(Stored(), testing::AnyOf(whole(failing - 1), whole(failing)));
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Cannot write"))) << failing;
        Wait(1);
        EXPECT_EQ(Stored(), whole(failing));
    }
}

TEST_F(Storing, ADamagedFileIsKeptAsideAndTheLastGoodCopyLoads) {
    data.Write("preferences.json", "from nowhere");
    Start();
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("starting afresh")));
    Buy(7);

    // The unreadable file at the top of the test was already kept under number 1, so the four
    // damaged texts below get 2 to 5.
    int aside = 1;
    // The last text is valid JSON but a list, which cannot hold named values, so it counts as
    // damage like the empty, the cut and the binary one.
    for (const char* damage : {"", "{\"paid\": 7, \"own", "\xff\xfe garbage", "[]"}) {
        Quit();
        data.Write("preferences.json", damage);
        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 7);
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr("the last good copy is loaded")));
        EXPECT_EQ(Files::Read(data.path / fmt::format("preferences.json.damaged-{}", ++aside)), damage);
    }
}

TEST_F(Storing, AWholeNumberOutOfRangeIsDroppedWithAWarningAsAValueOfNoKindIs) {
    // Debt is one below the lowest 32-bit integer and Most is exactly the highest, so the limit is
    // tested from both sides. Huge is also beyond that range, but its exponent makes it a float.
    data.Write("preferences.json",
               R"({"Money": 99999999999999999999999, "Debt": -2147483649, "Items": [1], "Most": 2147483647,
                   "Huge": 1e30})");
    Start();
    EXPECT_THAT(
        Problems(),
        ElementsAre(
            HasSubstr("\"Money\" cannot be read in preferences.json (it is a whole number out of range)"),
            HasSubstr("\"Debt\" cannot be read in preferences.json (it is a whole number out of range)"),
            HasSubstr("\"Items\" cannot be read in preferences.json (it is neither a number nor a text)")));
    EXPECT_FALSE(Preferences::HasKey("Money") || Preferences::HasKey("Debt"));
    EXPECT_EQ(Preferences::GetInt("Most"), 2147483647);
    EXPECT_EQ(Preferences::GetFloat("Huge"), 1e30f);
}

namespace fs = std::filesystem;

/// What may stand where a record is kept, in place of a file that the game wrote.
enum class Stands {
    Directory,
    Unreadable,
    LinkToZeros,
    LinkLoop,
    LinkToNothing,
    Pipe,
    Huge,
    DamagedInLockedFolder,
    LinkOutside,
    LinkToNothingOutside,
    HardLinkOutside,
    Unwritable
};

struct Kind {
    // It becomes part of the test's name, where GoogleTest allows letters and digits but no spaces
    // or dashes.
    std::string name;
    Stands what;
    // Whether a good spare copy with owned at 7 is put beside the record. Without one the game has
    // to start afresh and read 0.
    bool spare;
    /// What the warnings give as the reason.
    const char* why;
    /// Whether what stood there is kept under a second name and replaced, so that play is stored again.
    bool replaced;
    /// The name beside a sound record where it stands, if not at the record and the remote values.
    const char* at = nullptr;

    friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
};

/// What can stand beside the record, with the ending of its rows' names and the reason the warning gives.
struct Obstacle {
    Stands what;
    const char* name;
    const char* why;
};
constexpr Obstacle IsADirectory = {Stands::Directory, "IsADirectory", "it is a directory"},
                   IsAPipe = {Stands::Pipe, "IsAPipe", "it is a named pipe"},
                   LinksOutside = {Stands::LinkOutside, "LinksOutside", "it is a link"},
                   LinksToNothing = {Stands::LinkToNothingOutside, "LinksToNothing", "it is a link"},
                   HasASecondName = {Stands::HardLinkOutside, "HasASecondName", "it has a second name"},
                   IsUnwritable = {Stands::Unwritable, "IsUnwritable", "the game may not write it"},
                   IsUnreadable = {Stands::Unreadable, "IsUnreadable", "Permission denied"};
/// What may stand at any name beside the record.
constexpr Obstacle InTheWay[] = {IsADirectory, IsAPipe, LinksOutside, LinksToNothing, HasASecondName};

std::vector<Kind> AllKinds() {
    // These rows put the obstacle at the record itself. The reasons are partly the system's own
    // error texts, such as the one for a link loop. The locked folder is the case where nothing
    // can be renamed, so its rows expect the file to stay where it is.
    std::vector<Kind> kinds = {
        {"Directory", Stands::Directory, true, "it is a directory", true},
        {"DirectoryAndNoSpare", Stands::Directory, false, "it is a directory", true},
        {"Unreadable", Stands::Unreadable, true, "Permission denied", true},
        {"LinkToZeros", Stands::LinkToZeros, true, "it is a device", true},
        {"LinkLoop", Stands::LinkLoop, true, "Too many levels of symbolic links", true},
        {"LinkToNothing", Stands::LinkToNothing, true, "No such file or directory", true},
        {"Pipe", Stands::Pipe, true, "it is a named pipe", true},
        {"PipeAndNoSpare", Stands::Pipe, false, "it is a named pipe", true},
        {"Huge", Stands::Huge, true, "it is larger than 64 MiB", true},
        {"DamagedInLockedFolder", Stands::DamagedInLockedFolder, true, "not valid JSON", false},
        {"DamagedInLockedFolderAndNoSpare", Stands::DamagedInLockedFolder, false, "not valid JSON", false},
    };
    // What stands beside the record is set aside whatever it is, so a row needs no more than where and what.
    const auto beside = [&](const char* prefix, const char* at, const Obstacle& obstacle) {
        kinds.push_back({std::string(prefix) + obstacle.name, obstacle.what, false, obstacle.why, true, at});
    };
    const std::pair<const char*, const char*> places[] = {{"Journal", "analytics.jsonl"},
                                                          {"ReminderFile", "reminders.json"},
                                                          {"Temporary", "preferences.json.new"},
                                                          {"SpareTemporary", "preferences.json.spare.new"}};
    // Four places and five obstacles make twenty rows, with names such as JournalIsAPipe. The rows
    // after the loop add cases that are tried at certain places only.
    for (const auto& [prefix, at] : places) {
        for (const Obstacle& obstacle : InTheWay) beside(prefix, at, obstacle);
    }
    beside("Temporary", "preferences.json.new", IsUnwritable);
    beside("SpareTemporary", "preferences.json.spare.new", IsUnwritable);
    beside("Spare", "preferences.json.spare", IsUnreadable);
    beside("Spare", "preferences.json.spare", IsADirectory);
    return kinds;
}

/// The same kind of file stands at both the preferences and the remote values.
class WhatStandsThere : public GameTest, public testing::WithParamInterface<Kind> {
protected:
    ~WhatStandsThere() override {
        Files::SimulateFailures({});
        // The folder may have been locked during the test. This body runs before the base class is
        // destroyed, so the folder is writable again by then.
        fs::permissions(data.path, fs::perms::owner_all);
    }

    // The data folder's own Write takes a name inside it, while the file system calls take the
    // full path, so the file has to lie directly in the data folder for both to mean the same
    // place.
    void Put(const fs::path& file, Stands what) {
        switch (what) {
            // Writing a file inside creates the directory and leaves it not empty, so it cannot be
            // removed like a plain file.
            case Stands::Directory: data.Write(file.filename() / "inside", "{}"); break;
            case Stands::Unreadable:
                data.Write(file.filename(), R"({"owned": 3})");
                fs::permissions(file, fs::perms::none);
                break;
            // The device yields zeros without end, so a reader that went by the content alone
            // would not come to a stop.
            case Stands::LinkToZeros: fs::create_symlink("/dev/zero", file); break;
            case Stands::LinkLoop: fs::create_symlink(file.filename(), file); break;
            case Stands::LinkToNothing: fs::create_symlink("nowhere", file); break;
            // Opening a named pipe for reading normally blocks until someone opens it for writing,
            // and nobody does here. Code that opened it without looking first would hang the test.
            case Stands::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); break;
            case Stands::Huge:
                data.Write(file.filename(), "{");
                // That is 65 MiB, just over the limit of 64 that the warning names. Resizing sets
                // the length without writing the bytes out.
                fs::resize_file(file, 65 << 20);
                break;
            case Stands::DamagedInLockedFolder: data.Write(file.filename(), "{broken"); break;
            case Stands::LinkOutside:
                elsewhere.Write("kept", "untouched");
                fs::create_symlink(elsewhere.path / "kept", file);
                break;
            case Stands::LinkToNothingOutside: fs::create_symlink(elsewhere.path / "missing", file); break;
            case Stands::HardLinkOutside:
                // A hard link is an ordinary file to most checks, and writing into it in place
                // would change the file outside as well. The text kept there shows whether that
                // happened.
                elsewhere.Write("kept", "untouched");
                fs::create_hard_link(elsewhere.path / "kept", file);
                break;
            case Stands::Unwritable:
                data.Write(file.filename(), "{}");
                fs::permissions(file, fs::perms::owner_read);
                break;
        }
    }

    /// Each file outside the data folder, with its text.
    std::map<std::string, std::string> Outside() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(elsewhere.path))
            files[entry.path().filename()] = Files::Read(entry.path());
        return files;
    }

    /// Plays beside what stands at `kind.at`, saves, and starts again.
    void StoreBeside(const Kind& kind) {
        const std::string at = kind.at;
        // The spare is read only in place of a damaged record.
        const bool spareRead = at == "preferences.json.spare";
        // For the spare the main record has to be broken, or the spare would not be looked at.
        // Both are then unusable, so the game starts afresh and owned reads 0 instead of 7.
        data.Write("preferences.json", spareRead ? "{broken" : R"({"owned": 7})");
        Put(data.path / at, kind.what);
        const fs::file_type stood = fs::symlink_status(data.path / at).type();
        // Taken before the game starts, so the comparison at the end shows both a changed file and
        // one newly created through the link to nothing.
        const auto outside = Outside();

        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), spareRead ? 0 : 7);
        Preferences::SetInt("owned", 8);
        Preferences::Flush();
        Frames();
        Preferences::WaitForWrites();
        // Twice each, as the warning comes once.
        for (int id : {1, 2}) {
            Vendor<Journal>()->Append("test", "played");
            Vendor<NotificationService>()->Schedule({.id = id, .title = "Back to work"});
        }
        EXPECT_THAT(Problems(), ElementsAre(AllOf(HasSubstr(at + " "), HasSubstr(kind.why),
                                                  HasSubstr("is kept as " + at + ".damaged-1"))));
        // The type is read without following links and has to be the same as before: the obstacle
        // itself was renamed, not copied or replaced by what it pointed to.
        EXPECT_EQ(fs::symlink_status(data.path / (at + ".damaged-1")).type(), stood);
        EXPECT_THAT(Files::Read(data.path / "analytics.jsonl"), HasSubstr("\"played\""));
        // Both reminders have to be in the file, so the second write must have found the way clear
        // after the first had moved the obstacle.
        EXPECT_EQ(ParseJson(Files::Read(data.path / "reminders.json")).items.size(), 2);

        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 8);
        EXPECT_EQ(Outside(), outside);
    }

    // A second folder that the links lead to. The game is not told of it, so a change in it could
    // come only through a link.
    TemporaryFolder elsewhere;

    /// Root writes in any folder, so there its writes are made to fail.
    void Lock() {
        if (geteuid() == 0) {
            Files::SimulateFailures([] { return true; });
        } else {
            // Reading and entering stay allowed, so the files can be opened, but no name in the
            // folder can be created, renamed or removed.
            fs::permissions(data.path, fs::perms::owner_read | fs::perms::owner_exec);
        }
    }
};

TEST_P(WhatStandsThere, StartsOnTheLastGoodCopyOrAfreshAndWarnsWhy) {
    const Kind& kind = GetParam();
    if (kind.what == Stands::Unreadable && geteuid() == 0) GTEST_SKIP() << "root reads any file";
    // Rows that name a place beside the record follow their own course; the rest of this body is
    // about the record itself.
    if (kind.at) return StoreBeside(kind);
    const fs::path file = data.path / "preferences.json";
    if (kind.spare) data.Write("preferences.json.spare", R"({"owned": 7})");
    Put(file, kind.what);
    Put(data.path / "remote-config.json", kind.what);
    const fs::file_type stood = fs::symlink_status(file).type();
    // This has to come after both calls of Put, which could not create their files in a locked
    // folder.
    if (kind.what == Stands::DamagedInLockedFolder) Lock();

    Start();
    Vendor<PublisherService>()->Initialize();
    EXPECT_EQ(Preferences::GetInt("owned"), kind.spare ? 7 : 0);
    // The remote values have no spare to fall back on, so their file is passed over whether or not
    // the preferences had one.
    EXPECT_TRUE(Vendor<PublisherService>()->RemoteValue("owned").IsNone());
    EXPECT_THAT(Problems(),
                testing::UnorderedElementsAre(
                    AllOf(HasSubstr("preferences.json is damaged ("), HasSubstr(kind.why),
                          HasSubstr(kind.replaced ? ") and is kept as preferences.json.damaged-1; "
                                                  : ") and cannot be kept aside ("),
                          HasSubstr(kind.spare ? "; the last good copy is loaded" : "; starting afresh")),
                    AllOf(HasSubstr("remote-config.json is passed over"), HasSubstr(kind.why))));
    if (kind.replaced) EXPECT_EQ(fs::symlink_status(data.path / "preferences.json.damaged-1").type(), stood);

    Preferences::SetInt("owned", 8);
    Preferences::Flush();
    Frames();
    Preferences::WaitForWrites();
    if (kind.replaced) {
        // Once the obstacle has been moved away, saving has to work without a further warning, and
        // the next run has to read the new value.
        EXPECT_THAT(Problems(), IsEmpty());
        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 8);
    } else {
        // It is tried again about once a second, and each try fails the same way: that is logged once.
        Wait(3);
        Quit();
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Cannot write")));
    }
}

// The temporary name is where a save puts its new copy before it takes the record's place. A save
// that simply opened it would write through the link into another file, or wait on the pipe for a
// reader.
TEST_F(Storing, WhatStandsAtTheTemporaryNameIsNeitherWrittenThroughNorWaitedOn) {
    const fs::path temporary = data.path / "preferences.json.new", outside = data.path / "outside";
    for (const bool pipe : {false, true}) {
        // The game from the round before has to end first, so that it does not write into the
        // folder while the next case is being laid out.
        Quit();
        fs::remove(temporary);
        data.Write("preferences.json", "{broken");
        data.Write("preferences.json.spare", R"({"owned": 7})");
        data.Write("outside", "untouched");
        if (pipe) {
            ASSERT_EQ(mkfifo(temporary.c_str(), 0644), 0);
        } else {
            fs::create_symlink("outside", temporary);
        }

        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 7) << pipe;
        EXPECT_THAT(Problems(), testing::Contains(HasSubstr("the last good copy is loaded"))) << pipe;
        Preferences::SetInt("owned", 8);
        Preferences::Flush();
        Frames();
        Preferences::WaitForWrites();
        // The folder is kept between the rounds, so the link is set aside as number 1 and the pipe
        // as number 2.
        const std::string aside = fmt::format("preferences.json.new.damaged-{}", pipe ? 2 : 1);
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr("preferences.json.new stands in the way (it is a " +
                                                      std::string(pipe ? "named pipe" : "link") +
                                                      ") and is kept as " + aside)));
        EXPECT_EQ(Files::Read(outside), "untouched") << pipe;
        EXPECT_EQ(fs::symlink_status(data.path / aside).type(),
                  pipe ? fs::file_type::fifo : fs::file_type::symlink);
        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 8) << pipe;
    }
}

TEST_F(Storing, AFileThatCouldNotBeReadNorKeptAsideIsKeptAsideByTheFirstSaveThatGoesThrough) {
    // `failing` is the step of the first save that fails, with none at 0: keeping the file aside creates the
    // new copy, writes it, syncs it, swaps the names and syncs the folder.
    for (int failing = 0; failing <= 6; ++failing) {
        Quit();
        // Emptying the folder lets every round expect the number 1 again, which the check for a
        // missing second copy depends on.
        for (const auto& entry : fs::directory_iterator(data.path)) fs::remove_all(entry.path());
        data.Write("preferences.json.spare", R"({"owned": 7})");
        ASSERT_EQ(mkfifo((data.path / "preferences.json").c_str(), 0644), 0);
        // While every step fails, the pipe can be neither read nor renamed. The game still has to
        // start from the spare, leaving the pipe for a later save to move.
        Files::SimulateFailures([] { return true; });
        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 7);
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr(") and cannot be kept aside (")));

        // This replaces the hook that failed everything. With 0 the counter begins at -1 and never
        // meets 0, so that round has no failure; with 3 the third step fails.
        Files::SimulateFailures([left = failing]() mutable { return --left == 0; });
        Preferences::SetInt("owned", 8);
        Preferences::Flush();
        Frames();
        Preferences::WaitForWrites();
        Files::SimulateFailures({});
        // Gives the retry time to run with the hook cleared, so whichever step failed, the value
        // is stored in the end.
        Wait(1);
        Preferences::WaitForWrites();
        // A try that fails leaves nothing beside the file, and one that swapped the names is not undone.
        const auto kept =
            HasSubstr("preferences.json could not be read and is kept as preferences.json.damaged-1");
        // The success and the failure come in either order, depending on whether the failing step
        // lies before or after the one that swaps the names.
        if (failing == 0)
            EXPECT_THAT(Problems(), ElementsAre(kept));
        else
            EXPECT_THAT(Problems(), testing::UnorderedElementsAre(kept, HasSubstr("Cannot write")))
                << failing;
        EXPECT_EQ(fs::symlink_status(data.path / "preferences.json.damaged-1").type(), fs::file_type::fifo)
            << failing;
        // A retry after the swap must not set the freshly written record aside as well, which
        // would show as a second kept copy.
        EXPECT_FALSE(fs::exists(fs::symlink_status(data.path / "preferences.json.damaged-2"))) << failing;
        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 8) << failing;
    }
}

INSTANTIATE_TEST_SUITE_P(Storing, WhatStandsThere, testing::ValuesIn(AllKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr const char* LevelKey = "gamedata:00:variables:global";

/// A value or a record damaged inside a file that is still read as a whole.
struct Inside {
    const char* name;
    const char* key;
    /// What stands there in place of the value; none cuts the last character off the stored text.
    const char* bad;
    /// Whether the spare copy is damaged the same way.
    bool spareToo;
    /// What the warnings give as the reason.
    const char* why;

    friend void PrintTo(const Inside& kind, std::ostream* out) { *out << kind.name; }
};
// The cases come in pairs, damaged in the record alone or in the spare too. The texts are pasted
// into the file as raw JSON, so a value that is itself stored JSON needs its quotes escaped, and
// the file as a whole still parses.
const Inside InsideKinds[] = {
    {"RecordCutShort", LevelKey, nullptr, false, "not valid JSON"},
    {"RecordCutShortInBoth", LevelKey, nullptr, true, "not valid JSON"},
    {"ProfileWithoutADate", "gamedata:profiles", R"("{\"keys\":[0],\"values\":[{\"date\":\"soon\"}]}")",
     false, "the date of profile 0 cannot be read"},
    {"ProfileWithoutADateInBoth", "gamedata:profiles", R"("{\"keys\":[0],\"values\":[{\"date\":\"soon\"}]}")",
     true, "the date of profile 0 cannot be read"},
    {"MoneyAsText", "Money", R"("1300")", false, "it is a text, not a whole number"},
    {"MoneyAsTextInBoth", "Money", R"("1300")", true, "it is a text, not a whole number"},
    {"MoneyWithAFraction", "Money", "1300.75", false, "it is a number with a point, not a whole number"},
    {"MoneyWithAFractionInBoth", "Money", "1300.75", true, "it is a number with a point, not a whole number"},
    {"MoneyInAList", "Money", "[1300]", false, "it is neither a number nor a text"},
    {"MoneyInAListInBoth", "Money", "[1300]", true, "it is neither a number nor a text"},
};

class DamagedInside : public GameTest, public testing::WithParamInterface<Inside> {
protected:
    // The level is defined as 1, so reading 1 after a start means that the saved level of 9 was
    // not loaded.
    DamagedInside() { Write(GlobalsPath, DefiningGlobals("{name: CurrentLevel, type: Number, value: 1}")); }

    /// The level and the money that the game has once it has started and loaded its last save.
    std::pair<int, int> StartAndRead() {
        Start();
        // Starting alone does not bring back the saved level. The save is loaded here and given
        // two frames before the level is read.
        Tessarin::Core::SaveLoadManager::Instance()->LoadLast();
        Frames(2);
        return {LevelsManager::CurrentLevel(), Preferences::GetInt("Money")};
    }

    static Node At(const std::string& file, std::string_view key) {
        const Node stored = ParseJson(file);
        const auto found = std::ranges::find(stored.keys, key);
        // Keys and items are parallel lists, so the position of the key gives the value. A missing
        // key yields an empty node.
        return found == stored.keys.end() ? Node() : stored.items[found - stored.keys.begin()];
    }

    /// The file with the value at `kind.key` damaged.
    static std::string Damaged(const std::string& file, const Inside& kind) {
        const Node stored = ParseJson(file);
        std::vector<std::string> lines;
        // The file is put together again entry by entry and only the chosen value is replaced, so
        // the other keys stay readable and a test can tell a lost value from a lost file.
        for (size_t i = 0; i < stored.keys.size(); ++i) {
            const Node& value = stored.items[i];
            std::string json = WriteJson(value);
            if (stored.keys[i] == kind.key)
                json =
                    kind.bad ? kind.bad : WriteJson(Node::Text(value.text.substr(0, value.text.size() - 1)));
            lines.push_back(WriteJson(Node::Text(stored.keys[i])) + ": " + json);
        }
        return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
    }
};

TEST_P(DamagedInside, TakesTheSparesValueOrNamesBothFiles) {
    const Inside& kind = GetParam();
    Start();
    LevelsManager::SetCurrentLevel(9);
    Preferences::SetInt("Money", 1300);
    Tessarin::Core::SaveLoadManager::Instance()->Save(0);
    Quit();
    const std::string good = Files::Read(data.path / "preferences.json");
    const std::string bad = Damaged(good, kind);
    data.Write("preferences.json", bad);
    // The spare is written in both cases, so the test does not depend on what the last save had
    // put there.
    data.Write("preferences.json.spare", kind.spareToo ? bad : good);
    // The key is a character pointer, so comparing it with a literal directly would compare
    // addresses; the string_view makes it compare the text.
    const bool money = kind.key == std::string_view("Money");
    const std::string quoted = fmt::format("\"{}\"", kind.key);

    const std::pair read = StartAndRead();
    // Some values are read every frame: a damaged one is reported once.
    Frames(3);
    EXPECT_EQ(Preferences::GetInt("Money"), read.second);
    if (kind.spareToo) {
        // Damage in both copies costs just the value concerned: without the money the level is
        // still 9 and the money 0, and without the save record the level is 1 and the money still
        // 1300.
        EXPECT_EQ(read, money ? std::pair(9, 0) : std::pair(1, 1300));
        EXPECT_THAT(Problems(),
                    ElementsAre(AllOf(HasSubstr(quoted + " cannot be read in preferences.json ("),
                                      HasSubstr(kind.why), HasSubstr(") nor in preferences.json.spare ("))));
        // Loaded again before anything is saved, it is not reported again.
        Tessarin::Core::SaveLoadManager::Instance()->LoadLast();
        Frames(2);
        Preferences::GetInt("Money");
        EXPECT_THAT(Problems(), IsEmpty());
        return;
    }
    EXPECT_EQ(read, std::pair(9, 1300));
    EXPECT_THAT(Problems(), ElementsAre(AllOf(HasSubstr(quoted + " in preferences.json cannot be read ("),
                                              HasSubstr(kind.why),
                                              HasSubstr("); the one in preferences.json.spare is used"))));

    // The next save writes what the spare held into both copies, and the start after it finds nothing amiss.
    Tessarin::Core::SaveLoadManager::Instance()->Save(0);
    Quit();
    const auto stored = [&](const char* file) {
        return WriteJson(At(Files::Read(data.path / file), kind.key));
    };
    // Equal values in the two copies show that the repair reached the spare too. Were the record
    // still damaged, the start below would report it again.
    EXPECT_EQ(stored("preferences.json"), stored("preferences.json.spare"));
    EXPECT_EQ(StartAndRead(), std::pair(9, 1300));
    EXPECT_THAT(Problems(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Storing, DamagedInside, testing::ValuesIn(InsideKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
