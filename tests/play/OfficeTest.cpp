/*
 * Plays the office between levels: hiring, upgrading, the boss rounds and the layout of the floor.
 * Officers are put into the stored data before the office scene is entered, or hired in it with
 * the button. Several tests boot again in the middle, to show that desks, cooldowns and the turn
 * of the rounds come from storage and not from the running scene.
 */
#include "foundation/utils/NavMeshExtensions.h"
#include "meta/money/CurrencyController.h"
#include "meta/money/SalaryManager.h"
#include "meta/office/OfficeController.h"
#include "meta/office/TextureArrayChanger.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/storage/Preferences.h"
#include "support/PlayTest.h"

using namespace Game::Scripts::OfficeIdle;

namespace {

class OfficePlay : public PlayTest {
protected:
    /// Into the office of a player who has hired that many.
    void EnterWith(int officers, int level = 12) {
        // The order matters: the boot comes first, then the hiring, then the scene, which builds
        // its desks from what has been hired by then.
        BootAt(level);
        for (int i = 0; i < officers; ++i) OfficeIdleData::Instance()->AddNew();
        EnterOffice();
    }

    static int Salary() { return SalaryManager::Instance()->CurrentSalary(); }
    static auto Desks() { return Find("Rooms")->GetAllInChildren<DeskObjectController>(); }

    static int Viruses() {
        return std::ranges::count_if(FindAll<TextureArrayChanger>(), &TextureArrayChanger::hasVirus);
    }
};

TEST_F(OfficePlay, HiringRaisesTheSalaryAndAVideoStandsInForMoney) {
    EnterWith(0, 1);
    const int salary = Salary();
    EXPECT_TRUE(Shows("FREE"));
    Press("Buy");
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Salary(), salary + 100);
    EXPECT_TRUE(Shows("+$100 a week"));

    const Ref<SceneObject> officer = Find("Desk/Officer");
    // The new officer starts away from the desk and must have arrived within 2.5 seconds.
    EXPECT_GT(glm::distance(officer->Position(), officer->Parent()->Position()), 1);
    Wait(2.5);
    EXPECT_LT(glm::distance(officer->Position(), officer->Parent()->Position()), 0.01f);

    for (int i = 0; i < 4; ++i) Press("Buy");
    // The first officer was free. Of the next four presses three are paid, which leaves 1000 - 750
    // = 250 and four desks; the last one opens the popup instead, whose video brings the fifth
    // desk and costs nothing.
    EXPECT_EQ(Money(), 1000 - 200 - 250 - 300);
    EXPECT_EQ(Desks().size(), 4u);
    Press("Popup Button 1");
    CloseAdvert();
    EXPECT_EQ(Desks().size(), 5u);
    EXPECT_EQ(Money(), 250);
    Press("Home");
    WaitForScene([](const std::string& name) { return name == "Menu"; });
}

TEST_F(OfficePlay, AFullOfficeUpgradesAndIsTheSameAfterARestart) {
    EnterWith(0);
    CurrencyController::Instance()->SetCurrentMoney(50'000);
    // Twenty presses fill the desks and the last two upgrade the first two of them, hence two "Oak
    // Dispatcher" entries and 22 times $100 a week.
    for (int i = 0; i < 22; ++i) Press("Buy");
    // Describing also checks the camera, the walls and the button, so that the same checks run
    // before and after the restart.
    const auto describe = [&] {
        Wait(2);
        std::vector<std::string> desks;
        for (const auto desk : Desks()) {
            const Ref<SceneObject> uniform =
                desk->Owner()->GetInChildren<CharacterSkinController>()->currentSkinActive;
            desks.push_back(desk->_pivotDesk->Child(0)->name + " " + uniform->name);
        }
        EXPECT_FLOAT_EQ(Get<VirtualCamera>("Isometric")->lens.orthographicSize, 16.4f);
        EXPECT_FALSE(Find("Room 1/Interior/Right")->IsActive());
        EXPECT_TRUE(Find("Room 4/Interior/Right")->IsActive());
        EXPECT_TRUE(Shows("UPGRADE") && Shows("+$2200 a week"));
        return desks;
    };
    std::vector<std::string> expected(20, "Plain Cadet");
    expected[0] = expected[1] = "Oak Dispatcher";
    EXPECT_EQ(describe(), expected);
    Boot();
    EnterOffice();
    EXPECT_EQ(describe(), expected);
}

TEST_F(OfficePlay, TheBossButtonNeedsTheLevelTheOfficersAndTheSwitch) {
    EnterWith(2);
    EXPECT_FALSE(CanPress("Boss/Play"));
    // This is the third officer, which the button was waiting for.
    Press("Buy");
    Frames(3);
    EXPECT_TRUE(CanPress("Boss/Play"));

    EnterWith(0, 11);
    EXPECT_FALSE(CanPress("Boss/Play"));

    BootAt(12);
    Ask("var BossRoundsEnabled false");
    EnterOffice();
    EXPECT_FALSE(CanPress("Boss/Play"));
}

TEST_F(OfficePlay, TheThreeRoundsComeInTurnAndPay) {
    EnterWith(20);
    StartBossRound();
    EXPECT_TRUE(Shows("sleepers") && Shows("6 to go"));
    FinishBossRound();

    Wait(20);
    const int cooldown = Preferences::GetInt("BossCooldown");
    // The cooldown is stored in seconds left. It must have been above 40 after 20 seconds, and the
    // boot must neither reset nor shorten it.
    EXPECT_GT(cooldown, 40);
    Boot();
    EXPECT_EQ(Preferences::GetInt("BossCooldown"), cooldown);
    EnterOffice();
    EXPECT_FALSE(CanPress("Boss/Play"));

    // Waiting for just what was left is enough to open the next round.
    Wait(cooldown);
    StartBossRound();
    EXPECT_TRUE(Shows("money"));
    FinishBossRound();

    Wait(90);
    StartBossRound();
    EXPECT_EQ(Viruses(), 6);
    FinishBossRound();
    EXPECT_EQ(Viruses(), 0);
}

TEST_F(OfficePlay, ARoundThatIsGivenUpComesAgainAndAVideoDoublesItsPay) {
    EnterWith(3);
    StartBossRound();
    Press("Give Up");
    WaitForScene([](const std::string& name) { return name == "Menu"; });
    EXPECT_EQ(Ask("find TouchStick"), "[]");
    EXPECT_EQ(Money(), 1000);

    EnterOffice();
    StartBossRound();
    // It is the sleepers again and not the money, so giving up does not pass the turn on.
    EXPECT_TRUE(Shows("sleepers"));
    FinishBossRound(true);
}

TEST_F(OfficePlay, ARoundEndsWithTheDesksThatItGot) {
    // The rules ask for at least five sleepers where only three officers sit, so the round has to
    // make do with three objectives and still be winnable.
    Write("resources/Office/Rounds/Sleepers", R"(
object:
  template: templates/office/Round
  id: round
  components:
    - PlayBossMinigame:
        include: templates/office/Rules
        with: {group: $round/Group, ended: $round/Ended, paid: $round/Paid}
        minQuantity: 5
        sleepyParticleTemplate: Office/Objectives/Snore
        sleepAnimationClip: animations/office/Asleep
)");
    EnterWith(3);
    StartBossRound();
    EXPECT_EQ(Objectives().size(), 3u);
    FinishBossRound();
}

TEST_F(OfficePlay, EveryDeskAndPickUpCanBeReachedAtEverySize) {
    EnterWith(2);
    for (int officers = 3; officers <= 20; ++officers) {
        OfficeController& office = *OfficeController::Instance();
        // The office starts with two, so the first pass measures it with three and the last with
        // twenty.
        office.AddOrUpgrade();
        office.EnableISOView(false);
        Wait(0.6);
        // The last corner of a path is the nearest that it gets to the goal, so the gap is what
        // remains to be walked.
        const auto gapTo = [](Vec3 goal) {
            return glm::distance(Navigation::FindPath({-3, 0, -7.4f}, goal).corners.back(), goal);
        };
        // A desk counts as reached from 1.1 units away, while a random point of the floor has to
        // be met within 0.2.
        for (const auto desk : Desks()) EXPECT_LT(gapTo(desk->Owner()->Position()), 1.1f) << officers;
        for (int i = 0; i < 200; ++i) {
            const Vec3 place = Utils::NavMeshExtensions::GetPointWithinBoundsXZ(office.Bounds, 15);
            // An assertion ends the test at the first bad place, where an expectation could repeat
            // the failure for 200 points.
            ASSERT_LT(gapTo(place), 0.2f) << officers << " officers, at " << place.x << ", " << place.z;
        }
    }
}

}  // namespace
