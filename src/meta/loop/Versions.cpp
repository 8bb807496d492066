/*
 * Places the current level between two unlock levels, as a fraction.
 */
#include "meta/loop/Versions.h"

#include "meta/loop/LevelsManager.h"

UnlockProgress UnlockProgress::Between(int lastUnlockLevel, int nextUnlockLevel) {
    if (nextUnlockLevel == lastUnlockLevel) return {1, 1};
    // Widened first, so that the subtraction cannot overflow.
    const auto done = static_cast<float>(int64_t{LevelsManager::CurrentLevel()} - lastUnlockLevel);
    const auto span = static_cast<float>(int64_t{nextUnlockLevel} - lastUnlockLevel);
    // From 4 to 8 at level 6, done is 2 and span 4, giving 0.25 and 0.5.
    return {done >= 2 ? (done - 1) / span : 0, done / span};
}
