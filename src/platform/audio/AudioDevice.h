#pragma once

#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/core/Maths.h"

/// Where sound comes out. It only follows what it is told, so a run that opens none plays the same. It
/// closes with the run.
namespace AudioDevice {

/// One play of a clip, as it stands in this frame.
struct Voice {
    uint64_t playId;
    Ref<AudioClip> clip;
    float elapsed;
    bool loop;
    float pitch;
    float gain;
    /// From -1, left, to 1.
    float pan = 0;
};

/// Where there is no device it says so, and the game runs silent.
void Open();
/// Opens one that plays into `Record` and nowhere else.
void OpenLoopback();
/// What the loopback device plays in the next frame's time, as left and right.
std::vector<Vec2> Record();

/// These are heard from now on, and no others.
void Play(std::span<const Voice> voices);

}  // namespace AudioDevice
