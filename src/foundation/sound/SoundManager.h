#pragma once

#include "foundation/kit/LazySingleton.h"
#include "foundation/sound/WdrSoundManger.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/Type.h"

/// A sound switch that is stuck at off: it and all its operations silence the game, and nothing here turns
/// the sound back on. So no scene of the game holds one.
class SoundManager final : public Wendrel::WdrSoundManger {
public:
    static void Describe(Type<SoundManager>& type) {
        using M = SoundManager;
        type.Property("IsSoundOn", &M::IsSoundOn, &M::SetIsSoundOn);
        type.Operation("applySoundSetting", &M::applySoundSetting).Operation("SetSound", &M::SetSound);
        type.Operation("toggleSoundOnOff", &M::toggleSoundOnOff).Operation("TemporalMute", &M::TemporalMute);
    }

    static Ref<SoundManager> Instance() { return Wendrel::LazySingleton<SoundManager>::Instance(); }

    bool IsSoundOn() const { return false; }
    void SetIsSoundOn(bool) {}

    void applySoundSetting() { AudioListener::SetPaused(true); }
    void toggleSoundOnOff() { applySoundSetting(); }
    void SetSound(bool /*soundOn*/) { applySoundSetting(); }
    void TemporalMute() { applySoundSetting(); }

    void WhenStarted() override { applySoundSetting(); }
};
