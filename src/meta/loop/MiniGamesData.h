#pragma once

#include "meta/loop/Versions.h"

/// The catalogue of minigames. It composes a level from them and loads each in turn, then the menu.
class MiniGamesData final : public DataAsset {
public:
    struct Data {
        static void Describe(Type<Data>& type);

        bool Unlocked() const;
        /// Loads its scene behind a fade, then makes its template there.
        void Load() const;
        void SpawnTemplate() const;

        std::string name;
        /// Empty for the active scene again.
        std::string sceneName;
        /// Only entries that have one are announced as the next unlock.
        Ref<Sprite> sprite;
        /// Among the resources.
        std::string templatePath;
        int unlockLevel = 0;
    };
    using DataList = VersionedList<Data>;

    /// How many minigames the last composition queued.
    static PerRun<int> MiniGamesCount;

    bool randomLevels = false;
    std::string menuScene;
    Tessarin::VariableProperty currentDataVersion;
    /// The next reward once every minigame is unlocked.
    Ref<Sprite> coinsRewardSprite;
    std::vector<DataList> dataMultipleList;
    Tessarin::VariableProperty currentGameToUnlockSprite;
    Tessarin::VariableProperty currentGameToUnlockPercent;
    Tessarin::VariableProperty previousGameToUnlockPercent;
    Tessarin::VariableProperty currentGameToUnlockName;
    Tessarin::VariableProperty allUnlocked;

    static void Describe(Type<MiniGamesData>& type);
    static Ref<MiniGamesData> Instance();
    static int Comparison(const Data& x, const Data& y) { return x.unlockLevel < y.unlockLevel ? -1 : 1; }

    std::vector<Data>& dataList() { return ActiveVersion(dataMultipleList, currentDataVersion); }

    /// While the catalogue has as many entries as the level's number, only entries of exactly that level
    /// count.
    void StartNewLevel(int subLevelsCount);
    void LoadNextGame();

    void SetGameToUnlock();
    /// Needs `SetGameToUnlock` first.
    void UpdateCurrentGameUnlockPercent();

private:
    std::vector<Data> _availableScenes;
    /// Places in the active list.
    std::optional<size_t> _currentGameToUnlock;
    size_t _lastGameUnLocked = 0;
};
