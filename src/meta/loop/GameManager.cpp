/*
 * Takes a level from loop to play to result, raising an event at each step for scenes to react to.
 * Starting the loop or the play also updates the shared flags. PlayerWon settles the result, and
 * LoadNextLevel hands over to MiniGamesData, which picks and loads what comes next.
 */
#include "meta/loop/GameManager.h"

#include "meta/loop/LevelsManager.h"
#include "meta/loop/MiniGamesData.h"

PerRun<bool> GameManager::GameLoopStarted;
PerRun<bool> GameManager::GamePlayStarted;
PerRun<bool> GameManager::GamePlayEnded;

void GameManager::Describe(Type<GameManager>& type) {
    using G = GameManager;
    type.Field("OnAwake", &G::OnAwake).Field("OnStart", &G::OnStart).Field("OnAfterStart", &G::OnAfterStart);
    type.Field("OnGameLoopStart", &G::OnGameLoopStart).Field("OnGamePlayStart", &G::OnGamePlayStart);
    type.Field("OnGamePlayEnd", &G::OnGamePlayEnd)
        .Field("OnPlayerWon", &G::OnPlayerWon)
        .Field("OnPlayerLose", &G::OnPlayerLose);
    type.Property(
        "GameLoopStarted", [](G&) { return *GameLoopStarted; }, [](G&, bool on) { *GameLoopStarted = on; });
    type.Property(
        "GamePlayStarted", [](G&) { return *GamePlayStarted; }, [](G&, bool on) { *GamePlayStarted = on; });
    type.Property(
        "GamePlayEnded", [](G&) { return *GamePlayEnded; }, [](G&, bool on) { *GamePlayEnded = on; });
    type.Operation("StartGameLoop", &G::StartGameLoop).Operation("StarGamePlay", &G::StarGamePlay);
    type.Operation("EndGamePlay", &G::EndGamePlay).Operation("PlayerWon", &G::PlayerWon);
    type.Operation("LoadNextLevel", &G::LoadNextLevel).Operation("Restart", &G::Restart);
}

// The flags change before the event, so its listeners already see the new phase. Clearing
// GamePlayEnded lets PlayerWon accept a report again; StarGamePlay clears it too.
void GameManager::StartGameLoop() {
    *GamePlayStarted = false;
    *GameLoopStarted = true;
    *GamePlayEnded = false;
    OnGameLoopStart.Raise();
    Log::Info("Starting game loop");
}

void GameManager::StarGamePlay() {
    *GameLoopStarted = false;
    *GamePlayEnded = false;
    *GamePlayStarted = true;
    OnGamePlayStart.Raise();
}

void GameManager::PlayerWon(bool won) {
    // The exchange sets the flag and returns its old value, so a repeated report leaves here
    // without raising the level twice.
    if (std::exchange(*GamePlayEnded, true)) return;
    Log::Info("Ending Game");
    if (!won) return OnPlayerLose.Raise();
    // The level goes up first, so listeners of OnPlayerWon read the new number.
    LevelsManager::Instance()->IncreaseLevel();
    OnPlayerWon.Raise();
}

void GameManager::LoadNextLevel() {
    MiniGamesData::Instance()->StartNewLevel(1);
}

void GameManager::WhenStarted() {
    OnStart.Raise();
    StartRoutine(RaiseAfterStart());
}

Routine GameManager::RaiseAfterStart() {
    co_yield EndOfFrame{};
    OnAfterStart.Raise();
}
