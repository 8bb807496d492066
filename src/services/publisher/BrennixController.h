#pragma once

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

/// Starts the publisher's service, and raises its notices as events on the game's thread.
class BrennixController final : public Component {
public:
    Event<> onReadyGameStart;
    /// Also when no remote values could be had.
    Event<> onLoadedRemoteConfig;

    static void Describe(Type<BrennixController>& type);

    void InitializeMe();

    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    // These run on the service's thread, where the controller may not be looked at.
    static void OnVelmoraReadyEvent(Ref<BrennixController> self);
    static void OnVelmoraLoadedEvent(Ref<BrennixController> self, bool success, bool remoteConfigError);
};
