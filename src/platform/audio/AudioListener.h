#pragma once

/// The player's ears, which are at the main camera.
namespace AudioListener {

/// The factor on everything heard, 0 to 1.
float Volume();
void SetVolume(float volume);

/// While it is paused every source is silent and keeps its place, and still counts as playing.
bool IsPaused();
void SetPaused(bool paused);

}  // namespace AudioListener
