#pragma once

#include "platform/core/Component.h"

/// Keeps a video's state and time. It shows nothing.
class VideoPlayer final : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    /// In seconds.
    float length = 1;
    bool isLooping = false;
    bool playOnEnable = false;

    void Play() { playing = true; }
    void Pause() { playing = false; }
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const { return playing; }
    float Position() const { return position; }

    void WhenEnabled() override;
    void WhenDisabled() override { Stop(); }
    void EachFrame() override;

private:
    bool playing = false;
    float position = 0;
};
