/*
 * Runs the clock of a video: each frame while playing adds unscaled time, and at the end the
 * position wraps or the player stops and rewinds. Disabling rewinds as well, so enabling starts
 * from 0.
 */
#include "platform/render/VideoPlayer.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Field("length", &VideoPlayer::length)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playOnEnable", &VideoPlayer::playOnEnable)
        .Property("isPlaying", &VideoPlayer::IsPlaying)
        .Property("position", &VideoPlayer::Position)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Stop() {
    playing = false;
    position = 0;
}

void VideoPlayer::WhenEnabled() {
    if (playOnEnable) Play();
}

void VideoPlayer::EachFrame() {
    if (!playing) return;
    position += Time::UnscaledDelta();
    if (position < length) return;
    // Wrapping needs a positive length; a looping video of length 0 stops instead.
    if (isLooping && length > 0) {
        position = Repeat(position, length);
    } else {
        Stop();
    }
}
