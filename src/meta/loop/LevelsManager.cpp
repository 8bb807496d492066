/*
 * Reads and writes the level counter through the global variables, repairing a bad value on
 * reading rather than on writing.
 */
#include "meta/loop/LevelsManager.h"

#include "scripting/variables/VariablesManager.h"

namespace {

constexpr const char* Counter = "CurrentLevel";
/// A float counts no further in ones; a stored level outside the range is damage.
constexpr int HighestLevel = 1 << 24;

}  // namespace

void LevelsManager::Describe(Type<LevelsManager>& type) {
    type.Field("onLevelChanged", &LevelsManager::onLevelChanged)
        .Operation("IncreaseLevel", &LevelsManager::IncreaseLevel);
    type.Property(
        "CurrentLevel", [](LevelsManager&) { return CurrentLevel(); },
        [](LevelsManager&, int level) { SetCurrentLevel(level); });
}

// A missing value, or one that cannot be read as a float, counts as 1. Otherwise 2.6 gives 3, and
// 0 gives 1.
int LevelsManager::CurrentLevel() {
    return std::clamp(RoundToInt(Tessarin::VariablesManager::GetGlobal(Counter).TryAs<float>().value_or(1)),
                      1, HighestLevel);
}

void LevelsManager::SetCurrentLevel(int level) {
    Tessarin::VariablesManager::SetGlobal(Counter, level);
}

void LevelsManager::IncreaseLevel() {
    // The sum starts from the repaired level: a stored -5 reads as 1 and becomes 2.
    SetCurrentLevel(CurrentLevel() + 1);
    onLevelChanged.Raise();
}
