#include "meta/money/SalaryManager.h"
#include "meta/stores/DispatchData.h"
#include "meta/stores/OfficeIdleData.h"
#include "support/PlayTest.h"

namespace {

class PlayThrough : public PlayTest {
protected:
    /// From the menu, through the level that it offers, back to the menu.
    void PlayOne() {
        const int level = Level();
        Answer();
        const std::string scene = Scenes::Active()->Name();
        played.push_back(scene);
        PlayLevel();
        ASSERT_TRUE(Won()) << scene << " at level " << level;
        GoOn();
        ASSERT_EQ(Level(), level + 1) << scene;
        // The catalogue announces each level with a warning.
        EXPECT_THAT(Problems(), testing::Each("Instantiating level")) << scene;
    }

    /// Takes the week's salary, which pays for the rank, the fleet and the office.
    void ClaimSalary(int rankPayment) {
        ASSERT_TRUE(game->WaitUntil([&] { return CanPress("Buttons/Claim"); })) << "no payday at " << Level();
        const int salary =
            rankPayment + DispatchData::Instance()->WeekSalary() + OfficeIdleData::Instance()->WeekSalary();
        EXPECT_TRUE(Shows(fmt::format("${}", salary)));
        const int before = Money();
        Press("Buttons/Claim");
        PassMoments();
        // The last bills may still be in the air.
        Wait(3);
        EXPECT_EQ(Money(), before + salary) << "at level " << Level();
    }

    /// Hires three officers, and plays the boss round that they bring.
    void RunTheOffice() {
        EnterOffice();
        const int salary = SalaryManager::Instance()->CurrentSalary();
        EXPECT_FALSE(CanPress("Boss/Play"));
        for (const int cost : {0, 200, 250}) {
            const int before = Money();
            Press("Buy");
            Wait(0.5);
            EXPECT_EQ(Money(), before - cost);
        }
        EXPECT_GT(SalaryManager::Instance()->CurrentSalary(), salary);

        StartBossRound();
        EXPECT_FALSE(Objectives().empty());
        FinishBossRound();
        Press("Home");
        WaitForScene([](const std::string& name) { return name == "Menu"; });
    }

    std::vector<std::string> played;
};

TEST_F(PlayThrough, FifteenLevelsWithTwoPaydaysPurchasesTheOfficeABossRoundAndRestarts) {
    Boot();
    ASSERT_EQ(Level(), 1);
    ASSERT_EQ(Money(), 1000);
    Press("Open Garage");
    Press("Buy Unit");
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(Ask("pref PoliceCar-Quantity"), "2");
    Press("Garage/Back");

    while (Level() < 8) ASSERT_NO_FATAL_FAILURE(PlayOne());
    // The first week, as a constable.
    ASSERT_NO_FATAL_FAILURE(ClaimSalary(700));

    // The desk that was declined at level 6 is still for sale.
    Press("Open Customization");
    const int beforeDesk = Money();
    Press("OakDesk Button");
    EXPECT_EQ(Money(), beforeDesk - 1500);
    Press("Sheet/Close");

    // A restart in the menu keeps what was earned and bought.
    const int money = Money();
    Boot();
    EXPECT_EQ(Level(), 8);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Ask("pref OakDesk"), "1");
    EXPECT_FALSE(CanPress("Buttons/Claim")) << "the week is paid once";

    while (Level() < 10) ASSERT_NO_FATAL_FAILURE(PlayOne());
    // Quitting in a level loses nothing and gains nothing.
    const int atTen = Money();
    Answer();
    Wait(3);
    Boot();
    EXPECT_EQ(Level(), 10);
    EXPECT_EQ(Money(), atTen);

    while (Level() < 12) ASSERT_NO_FATAL_FAILURE(PlayOne());
    PassMoments();
    ASSERT_NO_FATAL_FAILURE(RunTheOffice());

    while (Level() < 15) ASSERT_NO_FATAL_FAILURE(PlayOne());
    // The second week, as a sergeant.
    ASSERT_NO_FATAL_FAILURE(ClaimSalary(1000));
    ASSERT_NO_FATAL_FAILURE(PlayOne());
    EXPECT_EQ(Level(), 16);
    PassMoments();
    EXPECT_TRUE(CanPress("Answer"));
    // The fifteenth is any of those before.
    ASSERT_EQ(played.size(), 15u);
    EXPECT_EQ(std::vector(played.begin(), played.end() - 1),
              (std::vector<std::string>{"Firefighter", "LineUp", "PoliceKick", "Sniper", "Cpr", "GhostVacuum",
                                        "Rescue", "Bomb", "LieDetector", "BloodSample", "HauntedHouse",
                                        "NightFire", "LineUpLookalikes", "CprBeach"}));
}

}  // namespace
