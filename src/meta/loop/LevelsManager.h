#pragma once

#include "foundation/kit/LazySingleton.h"

/// The level counter, which is the global variable "CurrentLevel". It is stored only by a profile save.
class LevelsManager final : public Wendrel::LazySingleton<LevelsManager> {
public:
    static constexpr int DaysPerWeek = 7;

    Event<> onLevelChanged;

    static void Describe(Type<LevelsManager>& type);

    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static int FirstLevelOfWeek(int level) {
        return (std::max(level, 1) - 1) / DaysPerWeek * DaysPerWeek + 1;
    }

    void IncreaseLevel();
};
