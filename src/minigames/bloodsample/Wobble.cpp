/*
 * Turns the motion of an object into two wobble amounts for its liquid's material. Each frame the
 * amounts decay, are swung by a sine and sent to the shader, and only then take in the new motion,
 * which therefore shows a frame later.
 */
#include "minigames/bloodsample/Wobble.h"

#include "platform/content/Type.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace Game::Scripts::BloodSample {

void Wobble::Describe(Type<Wobble>& type) {
    type.Field("MaxWobble", &Wobble::MaxWobble).Field("WobbleSpeed", &Wobble::WobbleSpeed);
    type.Field("RecoveryRate", &Wobble::RecoveryRate).Field("rend", &Wobble::rend);
    type.Field("prevPos", &Wobble::prevPos).Field("prevRot", &Wobble::prevRot);
    type.Field("wobbleAmountToAddX", &Wobble::wobbleAmountToAddX);
    type.Field("wobbleAmountToAddZ", &Wobble::wobbleAmountToAddZ);
}

void Wobble::WhenStarted() {
    rend = Owner()->Get<Renderer>();
}

void Wobble::EachFrame() {
    const float delta = Time::Delta();
    // No time has passed, as in a pause, and the velocity below would divide by zero.
    if (delta == 0) return;
    wobbleAmountToAddX = Lerp(wobbleAmountToAddX, 0.0f, delta * RecoveryRate);
    wobbleAmountToAddZ = Lerp(wobbleAmountToAddZ, 0.0f, delta * RecoveryRate);

    const float swing = std::sin(WobbleSpeed * Time::Now());
    const Ref<Material> liquid = rend->OwnMaterial();
    liquid->SetFloat("_WobbleX", wobbleAmountToAddX * swing);
    liquid->SetFloat("_WobbleZ", wobbleAmountToAddZ * swing);

    const Vec3 position = Owner()->Position();
    const Vec3 angles = Owner()->EulerAngles();
    // Old position minus new, so the push is opposite to the movement.
    const Vec3 velocity = (std::exchange(prevPos, position) - position) / delta;
    const Vec3 turn = angles - std::exchange(prevRot, angles);
    wobbleAmountToAddX += Push(velocity.x, turn.z);
    wobbleAmountToAddZ += Push(velocity.z, turn.x);
}

float Wobble::Push(float velocity, float turn) const {
    // With MaxWobble at 0.03, a velocity of 0.5 without a turn gives 0.015, and one of 4 is cut to
    // 0.03.
    return Clamp((velocity + turn * 0.2f) * MaxWobble, -MaxWobble, MaxWobble);
}

}  // namespace Game::Scripts::BloodSample
