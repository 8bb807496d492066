/*
 * Runs the rank and desk stores in a small scene and checks when an entry unlocks, what it pays or
 * costs, and when the unlock event goes out. StartWith writes the globals and both data files,
 * starts the scene and adds a listener that logs the event. A test then sets the level, calls
 * CheckUnlock or Unlock, and reads the outcome from the log, the globals, the inventory or the
 * money. The stores are reached through their singletons, so StartWith has to come first.
 */
#include "inventory/InventoryManager.h"
#include "meta/career/DesksData.h"
#include "meta/career/RankingData.h"
#include "meta/money/CurrencyController.h"
#include "platform/storage/Preferences.h"
#include "scripting/services/EventDispatchManager.h"
#include "support/GameTest.h"
#include "support/Globals.h"

namespace {

using Tessarin::Inventory::InventoryManager;

class CareerStores : public GameTest {
protected:
    // Both arguments are runs of Entry text, spliced into the single data list of their store.
    // NewRank, NewDesk and All are globals through which the stores report back, while DesksOn is
    // a switch that the desk store reads.
    void StartWith(const std::string& ranks, const std::string& desks) {
        Write(GlobalsPath, DefiningGlobals(R"(
            {name: CurrentLevel, type: Number}, {name: NewRank, type: Bool}, {name: NewDesk, type: Bool},
            {name: DesksOn, type: Bool, value: true}, {name: All, type: Bool})"));
        Write("resources/Ranking Data", R"(RankingData: {
            newRankUnlocked: {global: NewRank}, allUnlocked: {global: All}, defaultRankLocalizationTag: career.Cadet,
            dataMultipleList: [{dataList: [)" +
                                            ranks + "]}]}");
        Write("resources/Desk Data", R"(DesksData: {
            newRankUnlocked: {global: NewDesk}, deskUpgradesEnabled: {global: DesksOn},
            dataMultipleList: [{dataList: [)" +
                                         desks + "]}]}");
        Start("[{template: templates/Managers}, {components: [CurrencyController]}]");
        // The listener ignores which store raised the event, so a new desk logs the same word as a
        // new rank.
        Tessarin::EventDispatchManager::Instance()->Subscribe(
            "OnNewRankUnlocked",
            Callback<Ref<SceneObject>>::Unowned([](Ref<SceneObject>) { Log::Info("announced"); }));
    }

    /// It stands for the item of the same name.
    static std::string Entry(const std::string& name, int level, const std::string& type,
                             const std::string& more = "") {
        // Doubled braces come out as single ones, and the trailing comma lets entries be joined
        // with a plain +.
        return fmt::format("{{name: {0}, item: items/{0}, unlockLevel: {1}, unlockType: {2}, {3}}},", name,
                           level, type, more);
    }

    static RankingData& Ranks() { return *RankingData::Instance(); }
    static DesksData& Desks() { return *DesksData::Instance(); }
    // The item must name a rank given to StartWith, because the inventory is asked for the item id
    // held by that rank's entry.
    static int Owned(const std::string& item) {
        const auto& entries = Ranks().dataList();
        const auto found = std::ranges::find(entries, item, &UnlockableData::name);
        return InventoryManager::Instance()->GetInventoryAmountOfItem((*found)->item.Id());
    }
    static std::string LastDesk() {
        const auto desk = Desks().GetLastUnlockableData();
        return desk ? desk->name : "none";
    }
};

TEST_F(CareerStores, ARankIsAnnouncedOnItsLevelAndCountsFromTheNext) {
    StartWith(
        Entry("Cadet", 2, "Level", "payment: 600") + Entry("Constable", 5, "RewardedVideo", "payment: 900"),
        Entry("PlainDesk", 1, "Level"));
    // Neither entry pays 500, so this is the pay before a rank by level has been reached.
    EXPECT_EQ(Ranks().WeekSalary(), 500);
    EXPECT_EQ(Ranks().CurrentRankName(), "Cadet");

    LevelsManager::SetCurrentLevel(5);
    // Level 5 is Constable's own level, so the event, the flag and the item arrive now, yet the
    // pay stays at Cadet's 600.
    Ranks().CheckUnlock();
    EXPECT_THAT(Said(), HasSubstr("announced"));
    EXPECT_EQ(Ask("var NewRank"), "true");
    EXPECT_EQ(Owned("Constable"), 1) << "whatever its unlock type";
    EXPECT_EQ(Ranks().WeekSalary(), 600) << "only a rank by level sets the pay";

    // The flag is cleared by hand, so that it would show if the second CheckUnlock set it again.
    Ask("var NewRank false");
    LevelsManager::SetCurrentLevel(6);
    Ranks().CheckUnlock();
    // Said() gives back what was logged since its last call, so the earlier announcement cannot
    // match here.
    EXPECT_THAT(Said(), Not(HasSubstr("announced")));
    EXPECT_EQ(Ask("var NewRank"), "false");
    EXPECT_EQ(Ask("var All"), "true");
}

TEST_F(CareerStores, ALevelMoneyRankIsSoldOnlyFromItsLevel) {
    StartWith(Entry("Cadet", 8, "LevelMoney", "baseCost: 300") +
                  Entry("Sergeant", 1, "RewardedVideo", "defaultUnlocked: true"),
              Entry("PlainDesk", 1, "Level"));
    EXPECT_TRUE(Ranks().dataList().at(1)->Unlocked());
    // A default unlock holds without a saved key under the entry's name.
    EXPECT_FALSE(Preferences::HasKey("Sergeant"));

    RankUnlockableData& cadet = *Ranks().dataList().at(0);
    const auto report = Callback<bool>::Unowned([](bool bought) { Log::Info("{}", bought); });
    // One level short of 8 the sale is refused, although 1000 would cover the price of 300. At
    // level 8 it goes through and leaves 1000 - 300 = 700.
    LevelsManager::SetCurrentLevel(7);
    cadet.Unlock(report);
    EXPECT_THAT(Said(), testing::EndsWith("false"));
    EXPECT_EQ(CurrencyController::Instance()->CurrentMoney(), 1000);
    EXPECT_FALSE(cadet.Unlocked());

    LevelsManager::SetCurrentLevel(8);
    cadet.Unlock(report);
    EXPECT_THAT(Said(), testing::EndsWith("true"));
    EXPECT_EQ(CurrencyController::Instance()->CurrentMoney(), 700);
    EXPECT_TRUE(cadet.Unlocked());
    EXPECT_EQ(Owned("Cadet"), 1);
}

TEST_F(CareerStores, AShownDeskPassesOverTheLastTwoLevels) {
    StartWith(Entry("Cadet", 1, "Level"),
              Entry("PlainDesk", 1, "Level") + Entry("OakDesk", 4, "Level") + Entry("NeonDesk", 6, "Level"));
    LevelsManager::SetCurrentLevel(6);
    // With the switch off, the store reports nothing new and the last desk is the one for the
    // player's own level, 6.
    Ask("var DesksOn false");
    Desks().CheckUnlock();
    EXPECT_THAT(Said(), Not(HasSubstr("announced")));
    EXPECT_EQ(Ask("var NewDesk"), "false");
    EXPECT_EQ(LastDesk(), "NeonDesk");

    Ask("var DesksOn true");
    // With the switch on, the desk for level 6 is passed over and the one for level 4 is found,
    // since 6 - 2 = 4.
    Desks().CheckUnlock();
    EXPECT_THAT(Said(), HasSubstr("announced"));
    EXPECT_EQ(LastDesk(), "OakDesk");
}

}  // namespace
