/*
 * Runs the ghost vacuum: one component moves the nozzle to the finger, the other pulls in ghosts,
 * counts the catches and ends the game. After each frame it steers or catches the live ghosts,
 * then counts the catches, and last sets the sound and particles to match. Winning disables it,
 * which that last step reads.
 */
#include "minigames/vacuum/ParticleAspiratorController.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/vendors/Haptics.h"

void ParticleAspiratorController::Describe(Type<ParticleAspiratorController>& type) {
    using P = ParticleAspiratorController;
    type.Field("totalGhostsToCapture", &P::totalGhostsToCapture).Field("tweenAnimation", &P::tweenAnimation);
    type.Field("suctionParticles", &P::suctionParticles).Field("particlesSystem", &P::particlesSystem);
    type.Field("aspiratorAudioSource", &P::aspiratorAudioSource)
        .Field("catchAudioSource", &P::catchAudioSource);
    type.Field("OnGameWon", &P::OnGameWon)
        .Field("OnGhostCapturePercentChanged", &P::OnGhostCapturePercentChanged);
    type.Property("_ghostsCaptured", &P::_ghostsCaptured);
    type.Operation("IncreaseCapturedGhostsCounter", &P::IncreaseCapturedGhostsCounter)
        .Operation("ApplyEffects", &P::ApplyEffects);
}

void ParticleAspiratorController::IncreaseCapturedGhostsCounter() {
    const auto total = static_cast<float>(totalGhostsToCapture);
    ++_ghostsCaptured;
    // A share from 0 to 1: the fifth catch of 20 gives 0.25. With a total of 0 it is 1, and the
    // first catch wins.
    OnGhostCapturePercentChanged.Raise(total > 0 ? _ghostsCaptured / total : 1);
    if (_ghostsCaptured < total) return;
    OnGameWon.Raise();
    SetEnabled(false);
}

void ParticleAspiratorController::ApplyEffects(bool shouldAnimate) {
    if (shouldAnimate) {
        // Back to unit scale first, as a catch can come in the middle of the last bounce.
        Owner()->SetLocalScale(Vec3(1));
        tweenAnimation->Restart();
        catchAudioSource->Play();
        Haptics::Play(HapticPattern::Light);
    }
    // Once it has won nothing would ever switch the suction off.
    if (!Input::IsAnyKeyHeld() || !IsEnabled()) {
        aspiratorAudioSource->Stop();
        suctionParticles->Stop();
    } else if (!suctionParticles->IsPlaying()) {
        suctionParticles->Play();
        aspiratorAudioSource->Play();
    }
}

void ParticleAspiratorController::AfterFrame() {
    if (Time::Delta() == 0) return;
    int caught = 0;
    // The lifetime is tested first, so that a ghost already caught, whose lifetime `Draw` set to
    // 0, is not counted again.
    for (Particle& ghost : particlesSystem->particles) caught += ghost.remainingLifetime > 0 && Draw(ghost);
    // Only now, as the events may clear the ghosts.
    for (int i = 0; i < caught; ++i) IncreaseCapturedGhostsCounter();
    ApplyEffects(caught > 0);
}

bool ParticleAspiratorController::Draw(Particle& ghost) const {
    const Vec3 toNozzle = Owner()->Position() - ghost.position;
    const float squaredDistance = glm::dot(toNozzle, toNozzle);
    // `toNozzle` points back from the ghost, so a ghost ahead gives a negative product. For a
    // level nozzle, below -0.5 means within 60 degrees of straight ahead.
    const bool isAhead = glm::dot(Owner()->Forward(), Normalized(Vec3(toNozzle.x, 0, toNozzle.z))) < -0.5f;
    if (isAhead && Input::IsAnyKeyHeld() && toNozzle.y < 0) {
        // The pull stiffens as the ghost nears: in a step of 0.02 s the blend is 0.08 from a
        // squared distance of 2 outwards, but 0.32 at 0.5.
        ghost.velocity =
            Lerp(ghost.velocity, toNozzle * 20.0f, Time::Delta() * 8 / std::min(squaredDistance, 2.0f));
    } else {
        ghost.startSize = Vec3(1);
    }
    // Tested whether or not a key is held: a ghost within about 0.45 units is caught.
    if (squaredDistance >= 0.2f) return false;
    ghost.remainingLifetime = 0;
    return true;
}

void AspiratorController::Describe(Type<AspiratorController>& type) {
    type.Field("aspiratorTransform", &AspiratorController::aspiratorTransform)
        .Field("inputDepth", &AspiratorController::inputDepth);
}

void AspiratorController::EachFrame() {
    if (!Input::IsAnyKeyHeld()) return;
    const Vec3 point =
        Owner()->ToLocalPoint(Camera::Main()->ScreenToWorldPoint({Input::MousePosition(), inputDepth}));
    // Only x and y follow the finger; the nozzle keeps its own local depth.
    aspiratorTransform->SetLocalPosition({point.x, point.y, aspiratorTransform->LocalPosition().z});
}
