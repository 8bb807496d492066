/*
 * Switches on the marks of a pool one after another, starting over after the last.
 */
#include "minigames/liedetector/LD_LiePoolManager.h"

#include "platform/content/Type.h"
#include "platform/core/SceneObject.h"

namespace Game::Scripts::LieDetect {

void LD_LiePoolManager::Describe(Type<LD_LiePoolManager>& type) {
    using L = LD_LiePoolManager;
    type.Field("_liesUITextPool", &L::_liesUITextPool).Field("_missUITextPool", &L::_missUITextPool);
    type.Field("_lieIndex", &L::_lieIndex).Field("_missIndex", &L::_missIndex);
    type.Operation("SpawnLie", &L::SpawnLie).Operation("SpawnMiss", &L::SpawnMiss);
}

void LD_LiePoolManager::ShowNext(const std::vector<Ref<Text>>& pool, int& index) {
    if (pool.empty()) return;
    pool.at(index)->Owner()->SetActive(true);
    // A pool of three goes 0, 1, 2, 0. The index must stay below the pool's size, as `at` throws
    // otherwise, and an empty pool returns earlier.
    index = (index + 1) % static_cast<int>(pool.size());
}

}  // namespace Game::Scripts::LieDetect
