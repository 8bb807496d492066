#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"

namespace {

class Storing : public GameTest {
protected:
    ~Storing() override { Files::SimulateFailures({}); }

    void Buy(int number) {
        Preferences::SetInt("paid", number);
        Preferences::SetInt("owned", number);
    }

    std::string Stored() {
        Preferences::WaitForWrites();
        return WriteJson(ParseJson(Files::Read(data.path / "preferences.json")));
    }
};

TEST_F(Storing, KeepsEachKindAcrossRuns) {
    Start();
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("float", 2);
    Preferences::SetFloat("huge", 1e30f);
    Preferences::SetString("text", "4\n\"é\"");
    Start();
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetFloat("huge"), 1e30f);
    EXPECT_EQ(Preferences::GetString("text"), "4\n\"é\"");
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
}

TEST_F(Storing, AFailedWriteLeavesOneWholeStateAndIsTriedAgain) {
    const auto whole = [](int n) { return fmt::format(R"({{"owned":{0},"paid":{0}}})", n); };
    Start();
    Buy(0);
    Wait(1);
    ASSERT_EQ(Stored(), whole(0));

    constexpr int StepsOfAWrite = 12;
    for (int failing = 1; failing <= StepsOfAWrite; ++failing) {
        Files::SimulateFailures([left = failing]() mutable { return --left == 0; });
        Buy(failing);
        Preferences::Flush();
        Frames();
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

    int aside = 1;
    for (const char* damage : {"", "{\"paid\": 7, \"own", "\xff\xfe garbage", "[]"}) {
        Quit();
        data.Write("preferences.json", damage);
        Start();
        EXPECT_EQ(Preferences::GetInt("owned"), 7);
        EXPECT_THAT(Problems(), ElementsAre(HasSubstr("the last good copy is loaded")));
        EXPECT_EQ(Files::Read(data.path / fmt::format("preferences.json.damaged-{}", ++aside)), damage);
    }
}

}  // namespace
