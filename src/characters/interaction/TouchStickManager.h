#pragma once

#include "characters/Character.h"
#include "scripting/core/Singleton.h"

namespace Tessarin::Core {

class TouchStick;

/// Owns the one on-screen stick, and shows it while the player's character can be steered.
class TouchStickManager final : public Singleton<TouchStickManager> {
public:
    static constexpr const char* RESOURCE_PATH = "Tessarin/Input/TouchStick";
    /// As if every player character had `forceDisplayTouchstick`.
    static inline PerRun<bool> FORCE_USAGE;

    Ref<TouchStick> touchStick;

    static void Describe(Type<TouchStickManager>& type);

    /// Zero, with the stick hidden, unless `player` is controllable.
    Vec2 GetDirection(Ref<Characters::Character> player);
    void SetVisibility(bool visible);

private:
    void OnCreate() override;
    void FollowPlayer();
};

}  // namespace Tessarin::Core
