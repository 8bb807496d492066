#pragma once

#include "platform/core/SceneObject.h"

namespace Game::Scripts::Sniper {

/// Only one flies at a time: its end frees the next shot.
class SniperBullet final : public Component {
public:
    float lifeTime = 3.4f;

    static void Describe(Type<SniperBullet>& type);

    void Dispatch() { Destroy(Owner(), lifeTime); }

    void WhenDestroyed() override;
};

}  // namespace Game::Scripts::Sniper
