/*
 * Aims the nozzle at the pointer and draws the water while a game is in progress. StartFlowing and
 * StopFlowing only set the state and the fades; EachFrame does the rest, first the aim and then
 * the bend of the line. The aim casts a ray, turns the nozzle and moves `target`, and BendLine
 * then lays the mid points between `firePoint` and `target`. Both ways of opening and closing need
 * the material and the particle lists that WhenStarted collects.
 */
#include "minigames/firefighter/Hose.h"

#include "minigames/firefighter/FirefighterGame.h"
#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "scripting/core/Hooks.h"

namespace Game::Scripts::Firefighter {
namespace {

// The aim calls this in each frame, so an effect that is already in the wanted state is left alone
// and not started anew.
void SetPlaying(const std::vector<Ref<ParticleEffect>>& effects, bool playing) {
    for (const Ref<ParticleEffect> effect : effects) {
        if (effect->IsPlaying() == playing) continue;
        playing ? effect->Play() : effect->Stop();
    }
}

}  // namespace

void Hose::Describe(Type<Hose>& type) {
    type.Field("firePoint", &Hose::firePoint)
        .Field("cam", &Hose::cam)
        .Field("minDistance", &Hose::minDistance)
        .Field("maxDistance", &Hose::maxDistance)
        .Field("holdDuration", &Hose::holdDuration)
        .Field("target", &Hose::target)
        .Field("layerMask", &Hose::layerMask)
        .Field("offsetPosition", &Hose::offsetPosition)
        .Field("curvedLine", &Hose::curvedLine)
        .Field("midPoint", &Hose::midPoint)
        .Field("firstHalfMidPoint", &Hose::firstHalfMidPoint)
        .Field("secondHalfMidPoint", &Hose::secondHalfMidPoint)
        .Field("offset", &Hose::offset)
        .Field("halfOffset", &Hose::halfOffset)
        .Field("splineOffset", &Hose::splineOffset)
        .Field("hitEffect", &Hose::hitEffect)
        .Field("flashEffect", &Hose::flashEffect)
        .Field("hitOffset", &Hose::hitOffset)
        .Field("dissolveSpeed", &Hose::dissolveSpeed);
    type.Operation("StartFlowing", &Hose::StartFlowing).Operation("StopFlowing", &Hose::StopFlowing);
}

void Hose::WhenStarted() {
    if (!cam) cam = Camera::Main();
    curvedLine->autoRefresh = false;
    laserMat = curvedLine->OwnMaterial();
    flashParticles = flashEffect->GetAllInChildren<ParticleEffect>();
    hitParticles = hitEffect->GetAllInChildren<ParticleEffect>();
}

void Hose::StartFlowing() {
    curvedLine->autoRefresh = true;
    // A fade-out still running from the last close would show the line before the water.
    Tweens::Kill(laserMat);
    // Starts fully hidden, so that the fade in ShowLineTo has its whole way to go.
    laserMat->SetFloat(DISSOLVE, 1);
    throwWater = true;
    // The moment from which the water shows, not that of the opening: opened at 10 s with a hold
    // of 0.5, it is 10.5.
    startTime = Time::Now() + holdDuration;
}

void Hose::StopFlowing() {
    curvedLine->autoRefresh = false;
    throwWater = false;
    FadeLine(1, dissolveSpeed);
    SetPlaying(hitParticles, false);
    SetPlaying(flashParticles, false);
}

void Hose::RotateToMouseDirection(Vec3 destination) {
    // This direction is in world space but is set as a local rotation, and the two agree only
    // under an unturned parent.
    direction = destination - Owner()->Position();
    rotation = LookRotation(direction);
    Owner()->SetLocalRotation(rotation);
}

// Pushes the middle of the two points sideways, at right angles to both the line and the right
// axis. From (0, 0, 0) to (0, 0, 10) with an offset of 1 it gives (0, 1, 5). A line along the
// right axis gets no bend, as the cross product is then zero.
Vec3 Hose::GetMidPoint(Vec3 start, Vec3 end) const {
    return (start + end) / 2.0f + glm::cross(Normalized(end - start), Axis::Right) * offset;
}

void Hose::EachFrame() {
    const Ref<FirefighterGame> game = FirefighterGame::Instance();
    if (!game || !game->InProgress()) return;
    if (throwWater) Aim();
    // Runs after Aim, which moves `target`, and also when the hose is closed, so that the line
    // keeps its shape while it fades out.
    BendLine();
}

void Hose::Aim() {
    if (!cam) {
        Log::Info("No camera");
        return;
    }
    ray = cam->ScreenPointToRay(Input::MousePosition());
    // Shifts the whole ray without turning it, so by default it runs one unit above the pointer's
    // own.
    ray.origin += offsetPosition;
    if (const auto hit = Physics::Raycast(ray, maxDistance, layerMask, Triggers::Ignore)) {
        AimAtSurface(*hit);
    } else {
        AimAtSky();
    }
}

void Hose::AimAtSurface(const RayHit& hit) {
    lastDistance = hit.distance;
    lastNormal = hit.normal;
    if (hit.distance >= minDistance) {
        lastPoint = hit.point;
    } else {
        // Too near, only x follows the hit, while height and depth stay as they were. After (1, 0,
        // 6), a near hit with x = 3 gives (3, 0, 6).
        lastPoint.x = hit.point.x;
    }
    PointAt(lastPoint);
    // The nozzle turns at once, but line and splash wait until the hold is over.
    if (Time::Now() <= startTime) return;
    ShowLineTo(lastPoint);
    hitEffect->SetPosition(lastPoint + lastNormal * hitOffset);
    hitEffect->LookAt(lastPoint);
    SetPlaying(hitParticles, true);
    SetPlaying(flashParticles, true);
}

void Hose::AimAtSky() {
    // With nothing hit, the nozzle and `target` go to the far end of the ray, while the end point
    // given to the shader is measured from the marked player.
    PointAt(ray.origin + ray.direction * maxDistance);
    if (Time::Now() <= startTime) return;
    const Ref<SceneObject> player = Tessarin::HookPlayer::Marked();
    const Vec3 end = player->Position() + player->Forward() * maxDistance;
    ShowLineTo(end);
    hitEffect->SetPosition(end);
    SetPlaying(hitParticles, false);
}

void Hose::PointAt(Vec3 point) {
    RotateToMouseDirection(point);
    target->SetPosition(point);
}

void Hose::ShowLineTo(Vec3 end) {
    // Begun anew in each frame, so the line fades in ever more slowly.
    if (laserMat->GetFloat(DISSOLVE) > 0) FadeLine(0, holdDuration);
    laserMat->SetVector(END_POINT, Vec4(end, 0));
}

void Hose::FadeLine(float dissolve, float seconds) {
    // An opposite fade may still be running, and two at once would pull the same value both ways.
    Tweens::Kill(laserMat);
    Tweens::MaterialFloat(laserMat, DISSOLVE, dissolve, seconds);
}

void Hose::BendLine() {
    const Vec3 start = firePoint->Position();
    const Vec3 end = target->Position();
    const Vec3 middle = GetMidPoint(start, end) + splineOffset;
    // Divides only the world height of the outer points: with 1.5, a height of 3 becomes 2. They
    // are worked out from the lifted middle, so they carry part of its lift too.
    const Vec3 divisor(1, halfOffset, 1);
    midPoint->SetPosition(middle);
    firstHalfMidPoint->SetPosition(GetMidPoint(start, middle) / divisor);
    secondHalfMidPoint->SetPosition(GetMidPoint(middle, end) / divisor);
}

}  // namespace Game::Scripts::Firefighter
