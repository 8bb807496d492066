#pragma once

#include "platform/tween/Curve.h"

/// Offsets over the times 0 to 1 that begin and end at zero. `Tweens.h` says what the arguments mean.
using Swings = Keyframes<Vec4>;

Swings PunchSwings(Vec4 punch, float seconds, int vibrato, float elasticity);
/// `strength` is given for each axis.
Swings ShakeSwings(Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut);
