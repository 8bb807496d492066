/*
 * Lets a suspect glance about until someone looks at them. A routine waits for a random time, then
 * has the helper move the aim target to a new point ahead and runs the actions for it.
 */
#include "minigames/lineup/Suspect.h"

#include "platform/content/Type.h"
#include "platform/core/Random.h"

namespace Game::Scripts::Suspect {

void IdleLookAtHelper::Describe(Type<IdleLookAtHelper>& type) {
    using I = IdleLookAtHelper;
    type.Field("aimTarget", &I::aimTarget).Field("sphereTestSize", &I::sphereTestSize);
    type.Field("sampleTestDistance", &I::sampleTestDistance);
    type.Operation("SetNewLookAtTransform", &I::SetNewLookAtTransform);
}

void IdleLookAtHelper::SetNewLookAtTransform() {
    // The middle of the sphere lies one unit up and `sampleTestDistance` ahead. With a distance of
    // 3 and a size of 1, the target lands between 2 and 4 units ahead.
    const Vec3 ahead = Owner()->Position() + Owner()->Up() + Owner()->Forward() * sampleTestDistance;
    aimTarget->SetPosition(ahead + Random().InUnitSphere() * sphereTestSize);
}

void Suspect::Describe(Type<Suspect>& type) {
    using S = Suspect;
    type.Field("lookAtHelper", &S::lookAtHelper).Field("isGuilty", &S::isGuilty);
    type.Field("isLookedAt", &S::isLookedAt).Field("hasBeenClicked", &S::hasBeenClicked);
    type.Field("isCaught", &S::isCaught).Field("onWatching", &S::onWatching);
    type.Field("onCorrect", &S::onCorrect).Field("onWrong", &S::onWrong);
    type.Field("onSetlookRandomDirection", &S::onSetlookRandomDirection);
    type.Operation("SetHasBeenClicked", &S::SetHasBeenClicked);
    type.Operation("SetLookRandomDirection", &S::SetLookRandomDirection);
}

void Suspect::WhenLoaded() {
    if (!lookAtHelper) lookAtHelper = Owner()->Get<IdleLookAtHelper>();
}

void Suspect::WhenStarted() {
    if (!isLookedAt && onSetlookRandomDirection) onSetlookRandomDirection->Execute();
    StartGlancing();
}

void Suspect::SetLookRandomDirection() {
    lookAtHelper->SetNewLookAtTransform();
    if (onSetlookRandomDirection) onSetlookRandomDirection->Execute();
}

void Suspect::StartGlancing() {
    // Ends an earlier routine, or two would move the same target.
    glancing.Stop();
    glancing = StartRoutine(Glance());
}

Routine Suspect::Glance() {
    // Once they are looked at the loop ends for good, and only StartGlancing begins it again.
    while (!isLookedAt) {
        co_yield WaitSeconds{Random().Range(1.4f, 3.77f)};
        // Asked again, as it may have changed during the wait.
        if (!isLookedAt) SetLookRandomDirection();
    }
}

}  // namespace Game::Scripts::Suspect
