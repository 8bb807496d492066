#pragma once

#include "platform/tween/Tweens.h"

namespace Game::Scripts::UI {

/// Bounces its object as it first shows.
class MapPointsPopUp final : public Component {
public:
    void WhenStarted() override { Tweens::PunchScale(Owner(), Vec3(1), 1, 1, 0.5f); }
};

}  // namespace Game::Scripts::UI
