/*
 * Binds each entry to its own bus event; every such event spawns the entry's current template and
 * moves its index on, so repeated events walk through the list and start over.
 */
#include "minigames/core/MinigameSpawner.h"

#include "scripting/services/EventDispatchManager.h"

void MinigameSpawner::MiniGameData::Describe(Type<MiniGameData>& type) {
    type.Field("templates", &MiniGameData::templates).Field("spawnEventName", &MiniGameData::spawnEventName);
    type.Field("_currentMiniGameIndex", &MiniGameData::_currentMiniGameIndex);
}

void MinigameSpawner::MiniGameData::Initialize(MinigameSpawner& spawner, size_t index) const {
    // By index, as a record has no handle of its own that a listener could be bound to.
    Tessarin::EventDispatchManager::Instance()->Subscribe(
        spawnEventName, {&spawner, [&spawner, index] { spawner.miniGames.at(index).SpawnMiniGame(); }});
}

void MinigameSpawner::MiniGameData::SpawnMiniGame() {
    // The index is also a described field and the list may be empty, so both are checked before
    // the access.
    if (_currentMiniGameIndex < 0 || _currentMiniGameIndex >= std::ssize(templates))
        throw Error("there is no template {} to spawn", _currentMiniGameIndex);
    const Utils::SpawnableRef taken = templates[_currentMiniGameIndex];
    // Moves on before spawning; an entry with an empty path spawns nothing but still uses up its
    // turn.
    IncreaseIndex();
    if (!taken.templatePath.empty()) taken.SpawnFromResources();
}

void MinigameSpawner::MiniGameData::IncreaseIndex() {
    // With 3 templates the index runs 0, 1, 2, 0.
    if (++_currentMiniGameIndex >= std::ssize(templates)) _currentMiniGameIndex = 0;
}

void MinigameSpawner::Describe(Type<MinigameSpawner>& type) {
    type.Field("miniGames", &MinigameSpawner::miniGames);
}

void MinigameSpawner::WhenCreated() {
    for (size_t i = 0; i < miniGames.size(); ++i) miniGames[i].Initialize(*this, i);
}
