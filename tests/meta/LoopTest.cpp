/*
 * Checks the loop around the minigames: reporting a result, counting levels, choosing scenes, and
 * earning and spending money. The managers are reached through their Instance after Start has
 * built a scene that holds them. What they publish is read back through text commands to the
 * running game or through what was logged.
 */
#include "meta/loop/GameManager.h"
#include "meta/loop/LevelsManager.h"
#include "meta/loop/MiniGamesData.h"
#include "meta/loop/ScoreManager.h"
#include "meta/money/CurrencyController.h"
#include "platform/particles/ParticleEffect.h"
#include "support/PlayTest.h"

namespace {

using GameLoop = PlayTest;

TEST_F(GameLoop, OnlyTheFirstReportCounts) {
    Start("[{name: loop, components: [GameManager, LevelsManager]}]");
    GameManager& loop = *GameManager::Instance();
    loop.StartGameLoop();
    // The loss closes the round, so the win after it leaves the level at 1. StarGamePlay opens a
    // new round, in which one win of the two counts.
    loop.PlayerWon(false);
    loop.PlayerWon(true);
    EXPECT_EQ(Level(), 1);
    loop.StarGamePlay();
    loop.PlayerWon(true);
    loop.PlayerWon(true);
    EXPECT_EQ(Level(), 2);
    // The counter is a number that a save may have left between two whole ones.
    Ask("var CurrentLevel 6.5");
    // The fraction is dropped on reading, and raising the level stores 7 and not 7.5.
    EXPECT_EQ(Ask("get loop LevelsManager.CurrentLevel"), "6");
    Ask("call loop LevelsManager.IncreaseLevel");
    EXPECT_EQ(Ask("var CurrentLevel"), "7");
    // Two answers are packed into one number: level 7 still belongs to the week that began at 1,
    // and level 8 begins the next, so 1 * 100 + 8 = 108.
    EXPECT_EQ(LevelsManager::FirstLevelOfWeek(7) * 100 + LevelsManager::FirstLevelOfWeek(8), 108);
}

TEST_F(GameLoop, AQuarterOfTheCollectablesWins) {
    Start("[components: [ScoreManager: {_totalCollectables: 20}]]");
    ScoreManager& score = *ScoreManager::Instance();
    score.onPlayerWon.Add(&score, [](bool won) { Log::Info("{}", won); });
    score.OnScoreChanged(4);
    score.AddScore(1);
    // The score stands at 5 of 20, exactly a quarter, yet this check still reports false. The same
    // check reports true once UpdateProgress has run, with no point added in between.
    score.CheckPlayerWon();
    score.UpdateProgress();
    score.CheckPlayerWon();
    EXPECT_EQ(Said(), "false true");
}

TEST_F(GameLoop, TheCatalogueComposesLevelsAndPublishesTheNextUnlock) {
    for (const char* scene : {"A", "B", "Home"}) Write(fmt::format("scenes/{}", scene), "objects: []");
    Write("resources/Cat", "object: {name: Cat}");
    Write("resources/Mini Games Data", R"(
MiniGamesData:
  menuScene: Home
  currentGameToUnlockName: {global: NextGameName}
  currentGameToUnlockPercent: {global: NextGamePercent}
  previousGameToUnlockPercent: {global: NextGamePreviousPercent}
  dataMultipleList:
    - dataList:
        - {unlockLevel: 5, name: late, sceneName: B, sprite: sprites/Icons/fire}
        - {unlockLevel: 1, sceneName: A, templatePath: Cat, sprite: sprites/Icons/fire}
)");
    Start();
    MiniGamesData& catalogue = *MiniGamesData::Instance();
    // The game for level 5 is listed first, so a choice by position would open B. Level 3 comes
    // last because the checks after the loop build on it.
    const std::pair<int, const char*> cases[] = {{2, "Home"}, {1, "A"}, {3, "A"}};
    for (const auto& [level, scene] : cases) {
        LevelsManager::SetCurrentLevel(level);
        catalogue.StartNewLevel(1);
        Wait(3);
        EXPECT_EQ(Scenes::Active()->Name(), scene) << level;
    }
    EXPECT_EQ(Find("Cat")->GetScene(), Scenes::Active());
    catalogue.SetGameToUnlock();
    catalogue.UpdateCurrentGameUnlockPercent();
    // The figures fit the way from unlock level 1 to 5: level 3 is 2 / 4 = 0.5 along it, and the
    // level before was 1 / 4 = 0.25. The name comes back in its quotes.
    EXPECT_EQ(Ask("var NextGameName") + Ask("var NextGamePreviousPercent") + " " + Ask("var NextGamePercent"),
              "\"late\"0.25 0.5");
    catalogue.LoadNextGame();
    Wait(3);
    EXPECT_EQ(Scenes::Active()->Name(), "Home");
}

TEST_F(GameLoop, MoneyRoundsUpRefusesDebtAndStopsAtTheLargestInt) {
    Start("[components: [CurrencyController]]");
    CurrencyController& money = *CurrencyController::Instance();
    money.Add(3, 1.5f);
    // A factor below one does not shrink the sum. The income is 4.5 rounded up to 5, then 100,
    // then 50, which makes 155 on top of the opening 1000.
    money.Add(100, 0.3f);
    money.EmitCoins(Vec3(0), 50);
    EXPECT_EQ(Money(), 1155);
    EXPECT_FALSE(money.Substract(1156));
    // The refused call took nothing, so the whole balance can still be spent. Spending does not
    // lower the revenue.
    EXPECT_TRUE(money.Substract(1155));
    EXPECT_EQ(money.TotalRevenue(), 155);
    // The balance is 0 here and reaches the limit on the second pass. The revenue already holds
    // 155, so it would overflow on the first.
    for (int i = 0; i < 2; ++i) money.Add(INT32_MAX - 5);
    EXPECT_EQ(Money(), INT32_MAX);
    EXPECT_EQ(money.TotalRevenue(), INT32_MAX);
}

TEST_F(GameLoop, CoinsBurstByTheHundredAndTheWalletFollows) {
    Start(
        "[{template: templates/game/Shell}, {template: templates/ui/Canvas, children: [{template: "
        "templates/game/Wallet}]}]");
    Frames();
    CurrencyController::Instance()->EmitCoins(Vec2(100), 1'234);
    EXPECT_EQ(ParticleEffect::LiveCount(), 12);
    // The first burst shows one effect for each full hundred, 12 for 1,234. This one adds 15 where
    // hundreds alone would give 100.
    CurrencyController::Instance()->EmitCoins(Vec3(0), 10'000);
    EXPECT_EQ(ParticleEffect::LiveCount(), 27);
    Frames();
    EXPECT_TRUE(Shows("$12K"));
}

TEST_F(GameLoop, ASpawnerGoesRoundItsTemplatesUntilItIsGone) {
    for (const char* name : {"a", "b"})
        Write(fmt::format("resources/{}", name),
              fmt::format("object: {{name: {}, components: [ScoreManager]}}", name));
    Start(
        "[{name: s, components: [MinigameSpawner: {miniGames: [{spawnEventName: go, templates: [a, b]}]}]}, "
        "{name: other}]");
    for (int i = 0; i < 3; ++i) Ask("call other EventDispatchManager.Dispatch go");
    // The events go through the other object, so they can still be sent after the spawner is gone.
    // The list then keeps its three entries.
    Destroy(Find("s"));
    Frames();
    Ask("call other EventDispatchManager.Dispatch go");
    EXPECT_EQ(Ask("find ScoreManager"), R"(["a","b","a"])");
}

}  // namespace
