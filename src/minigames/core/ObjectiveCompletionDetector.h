#pragma once

#include "platform/physics/Contacts.h"

/// A zone that is completed by standing in it. It starts disabled, and completes once each time that its
/// manager enables it.
class ObjectiveCompletionDetector final : public Component, public TriggerListener {
public:
    /// Dispatched on completion, with the zone's object.
    std::string onProgressChangedEventName;
    float completionTime = 2;
    /// Seconds between two haptic taps.
    float hapticTime = 0.2f;
    std::string activatorTag = "Sargent";

    static void Describe(Type<ObjectiveCompletionDetector>& type);

    void SetCompleting(Ref<Collider> other, bool completing);
    void UpdateProgress() { _progress = Share(); }

    void WhenCreated() override { SetEnabled(false); }
    void WhenEnabled() override { _barActive = false; }
    void EachFrame() override;
    void WhenTriggerEntered(Ref<Collider> other) override { SetCompleting(other, true); }
    void WhenTriggerExited(Ref<Collider> other) override { SetCompleting(other, false); }

private:
    float Share() const { return completionTime > 0 ? _elapsedTime / completionTime : 1; }
    void ShowFillingCircularBar();

    bool _completing = false;
    bool _barActive = false;
    float _elapsedTime = 0;
    float _elapsedHapticTime = 0;
    float _progress = 0;
};
