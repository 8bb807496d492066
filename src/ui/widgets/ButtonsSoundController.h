#pragma once

#include "foundation/kit/LazySingleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/interface/controls/Button.h"

/// Gives every button and toggle below it the click feedback, which is a light haptic tap.
class ButtonsSoundController final : public Wendrel::LazySingleton<ButtonsSoundController> {
public:
    /// Plays with the tap, if set.
    Ref<AudioSource> audioSource;
    std::string _audioClipName = "UI";

    static void Describe(Type<ButtonsSoundController>& type);

    void PlayButtonSound();

    template <std::derived_from<Button> T>
    void AddPlaySoundAction(const std::vector<Ref<T>>& buttons) {
        for (const Ref<T> button : buttons)
            button->onClick.Add(this, &ButtonsSoundController::PlayButtonSound);
    }

    void WhenCreated() override { StartRoutine(ListenToControls()); }

private:
    Routine ListenToControls();
};
