#pragma once

#include <memory>

#include "platform/core/Enum.h"

DESCRIBED_ENUM(HapticPattern, Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection);

/// What the player feels. The local one rumbles a controller, if there is one.
class HapticService {
public:
    static std::shared_ptr<HapticService> MakeLocal();
    virtual ~HapticService() = default;

    virtual void Play(HapticPattern pattern) = 0;
};

namespace Haptics {

/// Does nothing while haptics are switched off.
void Play(HapticPattern pattern);
void SetEnabled(bool enabled);

}  // namespace Haptics
