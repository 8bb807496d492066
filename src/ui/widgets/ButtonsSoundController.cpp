/*
 * Subscribes one handler to the clicks of the buttons and toggles below its object, inactive ones
 * included, at the end of the frame in which its routine starts. Buttons created later have to be
 * passed to `AddPlaySoundAction`.
 */
#include "ui/widgets/ButtonsSoundController.h"

#include "platform/content/Type.h"
#include "platform/interface/controls/Toggle.h"
#include "platform/vendors/Haptics.h"

void ButtonsSoundController::Describe(Type<ButtonsSoundController>& type) {
    using B = ButtonsSoundController;
    type.Field("audioSource", &B::audioSource).Field("_audioClipName", &B::_audioClipName);
    type.Operation("PlayButtonSound", &B::PlayButtonSound);
}

void ButtonsSoundController::PlayButtonSound() {
    Haptics::Play(HapticPattern::Light);
    if (audioSource) audioSource->Play();
}

Routine ButtonsSoundController::ListenToControls() {
    co_yield EndOfFrame{};
    AddPlaySoundAction(Owner()->GetAllInChildren<Button>(Search::IncludeInactive));
    for (const Ref<Toggle> toggle : Owner()->GetAllInChildren<Toggle>(Search::IncludeInactive)) {
        toggle->onValueChanged.Add(this, [this](bool on) {
            // Switching off is silent, so moving from one toggle to another taps once, not twice.
            if (on) PlayButtonSound();
        });
    }
}
