/*
 * Keeps a score and turns it into a progress ratio for listeners. AddScore announces a new score
 * through the event, while the progress is computed in UpdateProgress, which OnScoreChanged calls.
 * CheckPlayerWon judges the progress last stored, so UpdateProgress has to run before it.
 */
#include "meta/loop/ScoreManager.h"

#include "platform/content/Type.h"

void ScoreManager::Describe(Type<ScoreManager>& type) {
    using S = ScoreManager;
    type.Field("winGrabPercent", &S::winGrabPercent).Field("onProgressChanged", &S::onProgressChanged);
    type.Field("onPlayerWon", &S::onPlayerWon).Field("onScoreChanged", &S::onScoreChanged);
    type.Field("Progress", &S::Progress)
        .Field("_totalCollectables", &S::_totalCollectables)
        .Property("_score", &S::_score);
    type.Operation("AddScore", &S::AddScore).Operation("OnScoreChanged", &S::OnScoreChanged);
    type.Operation("UpdateProgress", &S::UpdateProgress).Operation("CheckPlayerWon", &S::CheckPlayerWon);
}

void ScoreManager::AddScore(int score) {
    // Added in double, since the sum of two large ints could overflow an int.
    _score = TruncateToInt(static_cast<double>(_score) + score);
    onScoreChanged.Raise(_score);
}

void ScoreManager::OnScoreChanged(int newScore) {
    _score = newScore;
    UpdateProgress();
}

void ScoreManager::UpdateProgress() {
    // With 40 collectables and a share of 0.5, a score of 10 gives 10 / 20 = 0.5.
    Progress = static_cast<float>(_score) / (winGrabPercent * static_cast<float>(_totalCollectables));
    onProgressChanged.Raise(Progress);
}

void ScoreManager::CheckPlayerWon() {
    // The progress is already divided by the share, so with 0.5 a quarter of the collectables wins.
    onPlayerWon.Raise(Progress >= winGrabPercent);
}
