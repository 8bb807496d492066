#pragma once

#include "foundation/kit/LazySingleton.h"

/// Counts a level's collectables.
class ScoreManager final : public Wendrel::LazySingleton<ScoreManager> {
public:
    /// The share of the collectables at which the progress is 1.
    float winGrabPercent = 0.5f;
    Event<float> onProgressChanged;
    Event<bool> onPlayerWon;
    Event<int> onScoreChanged;
    float Progress = 0;
    int _totalCollectables = 0;

    static void Describe(Type<ScoreManager>& type);

    /// Leaves the progress as it is.
    void AddScore(int score);
    void OnScoreChanged(int newScore);
    void UpdateProgress();
    void CheckPlayerWon();

private:
    int _score = 0;
};
