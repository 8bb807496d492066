/*
 * Drives the dispatch store through its globals and checks which data list it uses, how it
 * measures progress to the next unit, and how units, pay, ads and skins add up. StartWith writes a
 * store with two versions of its list and binds its outputs to globals, which the tests read back
 * with Ask or Number. Progress takes two calls in a fixed order, CheckUnlock and then
 * UpdateCurrentGameUnlockPercent, which PublishAt makes after setting the level. Unlock and skin
 * state also passes through saved preferences, and some tests read or write those directly.
 */
#include "meta/stores/DispatchData.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"
#include "support/Globals.h"

namespace {

class FleetStore : public GameTest {
protected:
    /// Version A has these units, and version B one called "Other".
    void StartWith(const std::string& units, int level) {
        Write(GlobalsPath, DefiningGlobals(R"(
            {name: CurrentLevel, type: Number}, {name: Version, type: String, value: A}, {name: Now, type: Number},
            {name: Before, type: Number}, {name: Extra, type: Number}, {name: All, type: Bool})"));
        Write("resources/Dispatch Data", R"(DispatchData: {
            currentDataVersion: {global: Version}, currentUnlockPercent: {global: Now}, allUnlocked: {global: All},
            previousUnlockPercent: {global: Before}, accelerateUnlockPercent: {global: Extra}, freeAdUnitInterval: 3,
            dataMultipleList: [{version: A, dataList: [)" +
                                             units + "]}, {version: B, dataList: [{name: Other}]}]}");
        Start("[{template: templates/Managers}]");
        LevelsManager::SetCurrentLevel(level);
    }

    // The first level is the ordinary one and withVideo is the level that suffices once a video
    // was watched; equal values mean that a video brings nothing forward.
    static std::string Unit(const std::string& name, int level, int withVideo, const std::string& more = "") {
        return fmt::format("{{name: {}, unlockLevel: {}, unlockLevelWithRv: {}, {}}},", name, level,
                           withVideo, more);
    }
    static DispatchData& Store() { return *DispatchData::Instance(); }
    static DispatchUnlockableData& Named(const std::string& name) { return *Store().GetDispatchData(name); }

    static void PublishAt(int level) {
        LevelsManager::SetCurrentLevel(level);
        Store().CheckUnlock();
        Store().UpdateCurrentGameUnlockPercent();
    }
    float Number(const std::string& name) { return std::stof(Ask("var " + name)); }
};

TEST_F(FleetStore, AnUnknownVersionFallsBackToTheFirstList) {
    StartWith(Unit("Car", 1, 1), 1);
    Ask("var Version B");
    EXPECT_EQ(Store().dataList().at(0)->name, "Other");
    // No list is marked C, so the store goes back to the first one instead of keeping B's.
    Ask("var Version C");
    EXPECT_EQ(Store().dataList().at(0)->name, "Car");
}

TEST_F(FleetStore, AVersionThatHoldsNothingTakesTheFirstList) {
    // Version is declared without a value here, and that selects the first list. The second list
    // is used once the global has been set to that list's own version.
    Write(GlobalsPath, DefiningGlobals("{name: Version, type: String}"));
    Write("resources/Dispatch Data", R"(DispatchData: {currentDataVersion: {global: Version},
        dataMultipleList: [{version: A, dataList: [{name: Car}]}, {version: "", dataList: [{name: Blank}]}]})");
    Start();
    EXPECT_EQ(Store().dataList().at(0)->name, "Car");
    Ask("var Version \"\"");
    EXPECT_EQ(Store().dataList().at(0)->name, "Blank");
}

TEST_F(FleetStore, PublishesTheWayToTheNextUnlock) {
    StartWith(Unit("B", 5, 5) + Unit("A", 2, 2) + Unit("C", 9, 9), 1);
    // Publishing before CheckUnlock has run is an error whose text names the missing call.
    EXPECT_THAT(ErrorOf([] { Store().UpdateCurrentGameUnlockPercent(); }), HasSubstr("CheckUnlock"));
    // Units unlock at 2, 5 and 9 although they are listed out of order. At level 4 the span from 2
    // to 5 gives (4 - 2) / 3 = 2/3 now and (3 - 2) / 3 = 1/3 for the level before. At 5 a new span
    // begins, so both are 0, and past the last unit both are 1.
    const std::tuple<int, float, float, std::string> cases[] = {
        {4, 1 / 3.0f, 2 / 3.0f, "false"}, {3, 0, 1 / 3.0f, "false"}, {5, 0, 0, "false"}, {10, 1, 1, "true"}};
    for (const auto& [level, before, now, all] : cases) {
        PublishAt(level);
        EXPECT_NEAR(Number("Before"), before, 1e-4) << level;
        EXPECT_NEAR(Number("Now"), now, 1e-4) << level;
        EXPECT_EQ(Ask("var All"), all) << level;
    }
    // This lookup is given the level before the unlock: 4 finds B, which unlocks at 5, and 5 finds
    // nothing. GetIsLvlUnlockable takes the unlock level itself.
    EXPECT_EQ(Store().GetUnlockableData(4)->name, "B");
    EXPECT_FALSE(Store().GetUnlockableData(5));
    EXPECT_TRUE(Store().GetIsLvlUnlockable(5));
}

TEST_F(FleetStore, UnitsOfOneLevelKeepTheirOrder) {
    std::string units;
    // Odd numbers get level 2 and even ones level 3, so after sorting the first twenty are U1, U3
    // and on to U39. A short list could keep its ties even under an unstable sort, which forty
    // units make unlikely.
    for (int i = 0; i < 40; ++i) units += Unit(fmt::format("U{}", i), 3 - i % 2, 3 - i % 2);
    StartWith(units, 1);
    Store().CheckUnlock();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Store().dataList()[i]->name, fmt::format("U{}", 2 * i + 1));
}

TEST_F(FleetStore, AVideoBringsTheNextUnitSooner) {
    StartWith(Unit("Car", 2, 2) + Unit("Van", 8, 5), 1);
    EXPECT_TRUE(Named("Car").WatchedVideo());
    // At level 1 nothing is unlocked, so both spans are 0; at 7 the bar has less than the extra left.
    for (const auto [level, extra] : {std::pair{1, 5}, {2, 5}, {4, 35}, {7, 15}}) {
        PublishAt(level);
        EXPECT_EQ(Number("Extra"), extra) << level;
    }
    EXPECT_FALSE(Named("Van").Unlocked());
    // Level 7 is past Van's video level of 5 but short of 8, so the video alone decides. The saved
    // value for a watched video is 0, not 1.
    Store().SetCurrentDataWatchedVideoToTrue();
    EXPECT_TRUE(Named("Van").Unlocked());
    EXPECT_EQ(Ask("pref Van-WatchedRV"), "0");
}

TEST_F(FleetStore, AddsUpWhatIsUnlocked) {
    StartWith(
        Unit("Car", 2, 2, "payment: 100, baseCost: 500, costIncrease: 250") + Unit("Van", 3, 3, "payment: 7"),
        1);
    EXPECT_EQ(Store().DispatchesPerWeek(), 7);
    EXPECT_EQ(Named("Car").Cost(), 500);

    LevelsManager::SetCurrentLevel(3);
    // Car now counts two and Van one, so the pay is 2 * 100 + 7 = 207. Three units in all match
    // the ad interval of 3, and the fourth does not.
    Named("Car").IncreaseQuantity();
    EXPECT_EQ(Store().DispatchesPerWeek(), 16);
    EXPECT_EQ(Store().WeekSalary(), 207);
    EXPECT_TRUE(Store().ShouldUseAdForUnitBuy());

    Named("Car").IncreaseQuantity();
    // Two purchases raise the price twice: 500 + 2 * 250 = 1000.
    EXPECT_EQ(Named("Car").Cost(), 1000);
    EXPECT_FALSE(Store().ShouldUseAdForUnitBuy());
    // An interval of 0 turns the ad offer off.
    Store().freeAdUnitInterval = 0;
    EXPECT_FALSE(Store().ShouldUseAdForUnitBuy());
}

TEST_F(FleetStore, WearsOnlyASkinThatItOwns) {
    StartWith(Unit("Car", 1, 1,
                   "skins: [{skinType: Hippie, unlockType: RewardedVideo}, {}, {skinType: Black, cost: 5}]"),
              1);
    using SkinType = DispatchUnlockableData::Skin::SkinType;
    const auto worn = [] { return Named("Car").CurrentSkin().skinType; };
    EXPECT_TRUE(Named("Car").GetSkin(SkinType::Default)->Unlocked());
    // Hippie has not been unlocked, so the request is ignored and the unit keeps its present skin.
    Named("Car").SetSkin(SkinType::Hippie);
    EXPECT_EQ(worn(), SkinType::Default);

    EXPECT_FALSE(Store().AreAllSkinsForColorUnlocked(SkinType::Black));
    // Unlocking a colour for the whole fleet also puts it on, without a SetSkin call.
    Store().UnlockSkinForAllDispatches(SkinType::Black);
    EXPECT_TRUE(Store().AreAllSkinsForColorUnlocked(SkinType::Black));
    EXPECT_EQ(worn(), SkinType::Black);

    // The saved name Pink is read as Hippie. Tartan matches no skin, so the unit falls back to
    // Default and one problem is reported.
    Preferences::SetString("Car-Skin", "Pink");
    EXPECT_EQ(worn(), SkinType::Hippie);
    Preferences::SetString("Car-Skin", "Tartan");
    EXPECT_EQ(worn(), SkinType::Default);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("Tartan")));
}

}  // namespace
