#pragma once

#include "foundation/kit/LazySingleton.h"

/// The phases of a level, and its one report of a win or a loss. Scenes call nearly all of it.
class GameManager final : public Wendrel::LazySingleton<GameManager> {
public:
    // These outlive the scene: a report is ignored until the new scene has started its loop.
    static PerRun<bool> GameLoopStarted;
    static PerRun<bool> GamePlayStarted;
    static PerRun<bool> GamePlayEnded;

    Event<> OnAwake;
    Event<> OnStart;
    /// At the end of the frame of `OnStart`.
    Event<> OnAfterStart;
    Event<> OnGameLoopStart;
    Event<> OnGamePlayStart;
    Event<> OnGamePlayEnd;
    Event<> OnPlayerWon;
    Event<> OnPlayerLose;

    static void Describe(Type<GameManager>& type);

    void StartGameLoop();
    void StarGamePlay();
    void EndGamePlay() { OnGamePlayEnd.Raise(); }
    /// Only the first report of a loop counts. A win raises the level counter.
    void PlayerWon(bool won);
    void LoadNextLevel();
    void Restart() { LoadNextLevel(); }

    void WhenCreated() override { OnAwake.Raise(); }
    void WhenStarted() override;

private:
    Routine RaiseAfterStart();
};
