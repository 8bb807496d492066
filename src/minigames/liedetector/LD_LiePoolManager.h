#pragma once

#include "platform/interface/graphics/Text.h"

namespace Game::Scripts::LieDetect {

/// Shows the marks for caught lies and for misses, each pool in turn. A mark must hide itself again.
class LD_LiePoolManager final : public Component {
public:
    std::vector<Ref<Text>> _liesUITextPool;
    std::vector<Ref<Text>> _missUITextPool;

    static void Describe(Type<LD_LiePoolManager>& type);

    void SpawnLie() { ShowNext(_liesUITextPool, _lieIndex); }
    void SpawnMiss() { ShowNext(_missUITextPool, _missIndex); }

private:
    static void ShowNext(const std::vector<Ref<Text>>& pool, int& index);

    int _lieIndex = 0;
    int _missIndex = 0;
};

}  // namespace Game::Scripts::LieDetect
