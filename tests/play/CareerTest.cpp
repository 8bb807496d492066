/*
 * Follows a player's career in the menu: weekly salary, promotions, desks, the strip of the week,
 * earnings for absence and free coins. Most tests bring the game to a level with BootAt or Reach,
 * press buttons by name and compare the money, the visible uniform and desk or the stored
 * preferences. A further Boot stands for quitting and coming back, so what follows it depends on
 * what was saved before. Adverts are closed by CloseAdvert, where false means that the video was
 * not watched to its end.
 */
#include "meta/career/DesksData.h"
#include "meta/career/RankingData.h"
#include "meta/loop/GameManager.h"
#include "meta/money/CurrencyController.h"
#include "meta/stores/DispatchData.h"
#include "meta/stores/OfficeIdleData.h"
#include "platform/core/Time.h"
#include "platform/interface/graphics/Image.h"
#include "platform/storage/Preferences.h"
#include "scripting/saves/SaveLoadManager.h"
#include "support/PlayTest.h"

namespace {

class Career : public PlayTest {
protected:
    /// In the menu as it is after winning the level before.
    void Reach(int level) {
        // The first boot sets up the level before; the new level is then saved, and only the
        // second boot opens the menu with it. Without the save the second boot would not know of
        // the rise.
        BootAt(level - 1);
        LevelsManager::SetCurrentLevel(level);
        Tessarin::SaveLoadManager::Instance()->Save(0);
        Boot();
    }

    /// The uniforms and desks that can be seen.
    static std::vector<std::string> InUse() {
        std::vector<std::string> names;
        // Only active objects are visited, so a Look that is switched off is left out, and its
        // parent gives the name. The tests rely on the order of the walk, which meets the desk
        // before the uniform.
        Find("Post")->Walk(
            [&](const SceneObject& object) {
                if (object.name == "Look") names.push_back(object.Parent()->name);
            },
            Search::ActiveOnly);
        return names;
    }

    // The expected pay for a week: the rank's payment plus what the fleet and the office earn.
    // Either of these may have no instance and then adds nothing.
    static int Salary(int rankPayment) {
        int sum = rankPayment;
        if (const auto fleet = DispatchData::Instance()) sum += fleet->WeekSalary();
        if (const auto office = OfficeIdleData::Instance()) sum += office->WeekSalary();
        return sum;
    }

    // The clock moves while the game is out of focus, so the game finds the time gone when focus
    // returns. The short wait lets an offer appear.
    void StayAway(int seconds) {
        Ask("focus off");
        Ask(fmt::format("clock {}", seconds));
        Ask("focus on");
        Wait(0.5);
    }

    bool OffersEarnings() { return Shows("While you were away"); }
};

TEST_F(Career, TheFirstWeekIsPaidOnceWheneverThePlayerQuits) {
    BootAt(7);
    EXPECT_FALSE(CanPress("Claim"));
    Reach(8);
    const int before = Money(), salary = Salary(700);
    // Quitting before the claim must not lose the salary, so the panel is looked for only after
    // another boot.
    Boot();
    EXPECT_TRUE(Shows(fmt::format("${}", salary)));
    EXPECT_FALSE(CanPress("Answer"));
    Press("Claim");
    // Stops in the middle of the count-up, when part of the sum has been added. The next boot must
    // bring the rest, and no more than that.
    Wait(2.6);
    ASSERT_GT(Money(), before);
    ASSERT_LT(Money(), before + salary) << "some bills are still in the air";
    Boot();
    EXPECT_EQ(Money(), before + salary);
    EXPECT_FALSE(CanPress("Claim"));
}

TEST_F(Career, OnlyAWatchedVideoDoublesTheSalary) {
    Reach(15);
    const int before = Money();
    Press("Double");
    CloseAdvert(false);
    Wait(5);
    EXPECT_EQ(Money(), before);
    Press("Double");
    CloseAdvert();
    PassMoments();
    EXPECT_EQ(Money(), before + 2 * Salary(1000));
}

TEST_F(Career, ThePanelPaysTheWholeSumWhateverTheBills) {
    // 1203 is no round sum, and with 20 it becomes 24060, which must arrive to the last dollar.
    for (const int multiplier : {1, 2, 20}) {
        Boot();
        const int before = Money();
        Ask("var WeeklySalary 1203");
        Ask(fmt::format("call Payout WeeklySalaryCashUIController.MoneyTweenText {}", multiplier));
        Wait(4.2);
        EXPECT_EQ(Money(), before + 1203 * multiplier);
    }
    const int before = Money();
    Ask("call Payout WeeklySalaryCashUIController.MoneyTweenText 1");
    // Leaves the menu while the money is still being counted, so the remainder must be paid
    // without the panel.
    Answer();
    EXPECT_EQ(Money(), before + 1203) << "the menu went during the count-up";
}

TEST_F(Career, APromotionIsWornShownOnceAndCanBeTakenOff) {
    Boot();
    EXPECT_THAT(InUse(), ElementsAre("PlainDesk", "Cadet"));
    Reach(3);
    EXPECT_TRUE(Shows("PROMOTED!"));
    EXPECT_THAT(InUse(), ElementsAre("PlainDesk", "Constable"));
    // The new uniform is already worn at level 3, but the pay is still that of the old rank.
    EXPECT_EQ(RankingData::Instance()->WeekSalary(), 500) << "a rank counts from the next level";
    Press("New Rank/Panel/Continue");
    Boot();
    EXPECT_THAT(InUse(), ElementsAre("PlainDesk", "Constable"));

    Press("Open Customization");
    Press("Uniforms/Tab");
    EXPECT_TRUE(Shows("Level 11"));
    Press("Sergeant Button");
    Press("Cadet Button");
    Wait(0.1);
    EXPECT_THAT(InUse(), ElementsAre("PlainDesk", "Cadet"));
    // The uniform in use has no working button, while the other one that the player owns can be
    // put on again.
    EXPECT_FALSE(CanPress("Cadet Button"));
    EXPECT_TRUE(CanPress("Constable Button"));
    Press("Sheet/Close");
    Answer();
    Press("Home");
    WaitForScene([](const std::string& scene) { return scene == "Menu"; });
    EXPECT_THAT(InUse(), ElementsAre("PlainDesk", "Cadet"));
    Boot();
    EXPECT_THAT(InUse(), ElementsAre("PlainDesk", "Cadet"));
}

TEST_F(Career, TheNoMoneyOfferIsAnsweredWhilePlayIsPaused) {
    Reach(6);
    Press("Get");
    Press("Popup/Panel/Title/Close");
    // Closing the popup does not resume play at once: time still stands when the button has been
    // pressed and runs again half a second later.
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Ask("pref OakDesk"), "null");

    Press("Get");
    Press("Popup Button 1");
    CloseAdvert();
    PassMoments();
    EXPECT_EQ(Time::Scale(), 1);
    Boot();
    // The desk was paid for with the video, so the money is untouched.
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Ask("pref OakDesk"), "1");
    EXPECT_THAT(InUse(), ElementsAre("OakDesk", "Cadet"));
}

TEST_F(Career, ADeclinedDeskIsStillSoldInTheCustomizationWindow) {
    Reach(13);
    PassMoments();
    CurrencyController::Instance()->SetCurrentMoney(9000);
    Press("Open Customization");
    Press("GoldDesk Button");
    Press("OakDesk Button");
    // The two presses together have taken 1500 of the 9000.
    EXPECT_EQ(Money(), 7500);
    Press("NeonDesk Button");
    CloseAdvert(false);
    Wait(2);
    EXPECT_TRUE(Shows("FREE"));
    Press("NeonDesk Button");
    CloseAdvert();
    Press("NeonDesk Button");
    Boot();
    EXPECT_THAT(InUse(), ElementsAre("NeonDesk", "Cadet"));
    EXPECT_EQ(Money(), 7500);
}

TEST_F(Career, SwitchesTurnTheSalaryTheDesksAndTheStripOff) {
    // Written before Reach boots the game, so that each boot starts with these switches.
    data.Write("remote-config.json",
               R"({"UseWeeklySalary": false, "DeskUnlocksEnabled": false, "UseWeekRewardMap": false})");
    for (const int level : {6, 8}) {
        Reach(level);
        // One of the three being there is enough to fail, so all must be gone at both levels.
        EXPECT_FALSE(CanPress("Later") || CanPress("Claim") || Find("Hud/Week")->IsActive()) << level;
    }
}

TEST_F(Career, EachSwitchHidesOnlyItsOwnPartOfTheMenu) {
    for (const std::string off : {"DeskUnlocksEnabled", "IdleOfficeEnabled", "MapAngGarageEnabled"}) {
        SCOPED_TRACE(off);
        // fmt reads doubled braces as single ones, so the first round writes
        // {"DeskUnlocksEnabled": false}.
        data.Write("remote-config.json", fmt::format(R"({{"{}": false}})", off));
        Boot();
        PassMoments();
        EXPECT_EQ(CanPress("Open Office"), off != "IdleOfficeEnabled");
        for (const char* button : {"Open Garage", "Open Map", "Open Shop"})
            EXPECT_EQ(CanPress(button), off != "MapAngGarageEnabled");
        Press("Open Customization");
        Wait(0.2);
        EXPECT_EQ(CanPress("OakDesk Button"), off != "DeskUnlocksEnabled");
        // Without desks the window opens on the uniforms, so a uniform's button can be pressed
        // without going to its tab first.
        EXPECT_EQ(CanPress("Chief Button"), off == "DeskUnlocksEnabled");
    }
}

TEST_F(Career, MomentsThatFallOnOneDayComeOneAfterAnother) {
    // Puts the new rank and the new desk on level 8, where the first week's salary is due as well.
    // The video for the fire engine and the long absence below add two more moments to the same
    // return to the menu.
    Write("templates/career/Ranks",
          "value: [{name: Cadet, level: 1, payment: 500}, {name: Chief, level: 8, payment: 900}]");
    Write("templates/career/Desks", R"(
value:
  - {name: PlainDesk, level: 1, unlockType: Level, cost: 0, icon: check, label: career.free}
  - {name: OakDesk, level: 8, unlockType: LevelMoney, cost: 100, icon: check, label: ""})");
    BootAt(7);
    DispatchData::Instance()->GetDispatchData("FireEngine")->SetWatchedVideoToTrue();
    Answer();
    StayAway(30'000);
    GameManager::Instance()->PlayerWon(true);
    ASSERT_TRUE(Won());
    GoOn();

    // The order matters: the loop waits for these in turn, as the menu must bring them.
    const std::vector<std::string> answers{"Buttons/Claim", "New Rank/Panel/Continue", "Get",
                                           "New Unit/Panel/Continue", "Popup Button 1"};
    for (const std::string& due : answers) {
        ASSERT_TRUE(game->WaitUntil([&] { return CanPress(due); })) << due;
        // Gives a second moment the time to open wrongly beside the first before the others are
        // checked.
        Wait(1);
        for (const std::string& other : answers)
            EXPECT_EQ(CanPress(other), other == due) << other << " at " << due;
        Press(due);
    }
    Answer();
    Press("Home");
    WaitForScene([](const std::string& scene) { return scene == "Menu"; });
    Wait(1);
    // Coming back to the menu must not bring any of the moments again, or they would cover this
    // button.
    EXPECT_TRUE(CanPress("Answer"));
    EXPECT_THAT(InUse(), ElementsAre("OakDesk", "Chief"));
}

TEST_F(Career, TheMapShowsTheRankAndTheSalary) {
    BootAt(12);
    Press("Open Map");
    Wait(0.2);
    EXPECT_TRUE(Shows("Sergeant"));
    EXPECT_TRUE(Shows("$1950/week"));
}

TEST_F(Career, TheStripShowsTheCurrentWeek) {
    BootAt(9);
    // Level 9 is the second day of a week that began with level 8, so one day is done, one is
    // today's and the third is neither.
    EXPECT_TRUE(Find("Day 1/Done")->IsActive());
    EXPECT_TRUE(Find("Day 2/Today")->IsActive());
    EXPECT_FALSE(Find("Day 3/Today")->IsActive() || Find("Day 3/Done")->IsActive());
    EXPECT_EQ(Get<Image>("Day 3/Reward/Icon")->sprite, RankingData::Instance()->weeklySpriteIcon);
    EXPECT_EQ(Get<Image>("Day 5/Reward/Icon")->sprite, DesksData::Instance()->weeklySpriteIcon);
    EXPECT_EQ(Get<Image>("Day 7/Reward/Icon")->sprite->AssetName(), "Cash_Copy");
}

TEST_F(Career, AnAbsenceIsOfferedOnceAndCanBeDoubled) {
    BootAt(7);
    // At level 7 even a long absence earns nothing. At level 9 the limit lies between 299 and 301
    // seconds.
    StayAway(30'000);
    EXPECT_FALSE(OffersEarnings());
    BootAt(9);
    StayAway(299);
    EXPECT_FALSE(OffersEarnings());
    StayAway(301);
    Press("Popup Button 1");
    EXPECT_EQ(Money(), 1005);

    Wait(1);
    StayAway(30'000);
    Press("Popup Button 2");
    CloseAdvert(false);
    Press("Popup Button 2");
    Wait(1);
    // The time passes while the advert is open, and must not be taken for another absence.
    Ask("clock 30000");
    CloseAdvert();
    Wait(4);
    EXPECT_FALSE(OffersEarnings()) << "an advert is no absence";
    Boot();
    EXPECT_FALSE(OffersEarnings());
    // A tenth of the salary is rounded before it is multiplied by 5, and the video doubles the
    // result. A salary of 1234 would give 123 * 5 = 615, doubled to 1230.
    EXPECT_EQ(Money(), 1005 + 2 * (RoundToInt(Salary(700) / 10.0) * 5));
}

TEST_F(Career, AnAbsenceInALevelWaitsForTheMenuAndItsOtherMoments) {
    BootAt(7);
    Answer();
    StayAway(30'000);
    EXPECT_FALSE(OffersEarnings());
    GameManager::Instance()->PlayerWon(true);
    ASSERT_TRUE(Won());
    GoOn();
    Wait(3);
    EXPECT_FALSE(OffersEarnings());
    // The salary comes first; the earnings may open only once it has been claimed, and by then its
    // panel must be gone.
    Press("Claim");
    EXPECT_TRUE(game->WaitUntil([&] { return OffersEarnings(); }));
    EXPECT_FALSE(Shows("PAYDAY!"));
}

TEST_F(Career, FreeCoinsRestOnceTheyHaveBeenTaken) {
    Boot();
    const char* button = "Free Coins/Button";
    Press(button);
    Press("Popup Button 1");
    CloseAdvert(false);
    Press(button);
    Press("Popup Button 1");
    CloseAdvert();
    // The product is divided last and in integers, so a salary of 500 would give 150.
    EXPECT_EQ(Money(), 1000 + Salary(500) * 3 / 10);
    Boot();
    EXPECT_FALSE(CanPress(button));
    Wait(185);
    EXPECT_TRUE(CanPress(button));
}

TEST_F(Career, AMessageClosesAfterTheLastTimeThatItWasGiven) {
    Start(R"(
- name: Message
  id: message
  components: [Text, WindowMessage: {windowPanel: $message, messageText: $message}])");
    Ask("call Message WindowMessage.SetMessage '[First, 1]'");
    // The second message comes while the first still has its one second to run. After 2 seconds
    // the window must still be open, and after 3.5 it must have closed.
    Ask("call Message WindowMessage.SetMessage '[Second, 3]'");
    Wait(2);
    EXPECT_EQ(Ask("get Message WindowMessage.IsOpen"), "true");
    Wait(1.5);
    EXPECT_EQ(Ask("get Message WindowMessage.IsOpen"), "false");
}

}  // namespace
