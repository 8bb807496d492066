#pragma once

#include "platform/core/SceneObject.h"
#include "scripting/lists/Actions.h"

namespace Game::Scripts::Suspect {

/// Picks the places at which a suspect glances.
class IdleLookAtHelper final : public Component {
public:
    /// What the head follows.
    Ref<SceneObject> aimTarget;
    /// The radius of the ball that the places lie in, and how far ahead its middle is.
    float sphereTestSize = 2.08f;
    float sampleTestDistance = 2.32f;

    static void Describe(Type<IdleLookAtHelper>& type);

    void SetNewLookAtTransform();

    void WhenStarted() override { SetNewLookAtTransform(); }
};

/// One of the line-up, who glances about until looked at.
class Suspect final : public Component {
public:
    Ref<IdleLookAtHelper> lookAtHelper;
    bool isGuilty = false;
    bool isLookedAt = false;
    bool hasBeenClicked = false;
    bool isCaught = false;
    Ref<Tessarin::Core::Actions> onWatching;
    Ref<Tessarin::Core::Actions> onCorrect;
    Ref<Tessarin::Core::Actions> onWrong;
    Ref<Tessarin::Core::Actions> onSetlookRandomDirection;

    static void Describe(Type<Suspect>& type);

    bool HasBeenClicked() const { return hasBeenClicked; }
    Ref<IdleLookAtHelper> LookAtHelper() const { return lookAtHelper; }
    void SetHasBeenClicked() { hasBeenClicked = true; }
    void SetLookRandomDirection();
    /// In place of any glancing that still goes on.
    void StartGlancing();

    void WhenLoaded() override;
    void WhenStarted() override;

private:
    Routine Glance();

    RoutineHandle glancing;
};

}  // namespace Game::Scripts::Suspect
