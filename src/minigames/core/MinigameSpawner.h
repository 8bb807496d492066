#pragma once

#include "foundation/kit/SpawnableRef.h"

/// Answers bus events by spawning templates in turn.
class MinigameSpawner final : public Component {
public:
    struct MiniGameData {
        static void Describe(Type<MiniGameData>& type);

        /// Answers `spawnEventName` for as long as `spawner`, whose entry `index` this is, lives.
        void Initialize(MinigameSpawner& spawner, size_t index) const;
        void SpawnMiniGame();
        void IncreaseIndex();

        std::vector<Utils::SpawnableRef> templates;
        std::string spawnEventName;
        int _currentMiniGameIndex = 0;
    };

    std::vector<MiniGameData> miniGames;

    static void Describe(Type<MinigameSpawner>& type);

    void WhenCreated() override;
};
