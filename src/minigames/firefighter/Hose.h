#pragma once

#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/LineRenderer.h"

namespace Game::Scripts::Firefighter {

/// Turns its object, the nozzle, to what is under the pointer, and draws the water's line and splash. The
/// particles that put fires out are the scene's. The nozzle's parent must not be turned.
class Hose final : public Component {
public:
    /// Shader properties of the line: its dissolve (1 hides it, 0 shows it), where the water lands, and one
    /// that is not used.
    static constexpr const char* DISSOLVE = "_Dissolve";
    static constexpr const char* END_POINT = "_EndPoint";
    static constexpr const char* DISTANCE = "_Distance";

    Ref<SceneObject> firePoint;
    Ref<Camera> cam;
    float minDistance = 2;
    float maxDistance = 40;
    /// Seconds from opening it until the water shows.
    float holdDuration = 0.5f;
    Ref<SceneObject> target;
    LayerMask layerMask;
    /// Added to the origin of the aim.
    Vec3 offsetPosition{0, 1, 0};

    /// It runs through `firePoint`, the three mid points and `target`.
    Ref<CurvedLine> curvedLine;
    Ref<SceneObject> midPoint;
    Ref<SceneObject> firstHalfMidPoint;
    Ref<SceneObject> secondHalfMidPoint;
    /// The bend at each mid point, the divisor of the outer two's height, and the lift of the middle one.
    float offset = 0;
    float halfOffset = 1.5f;
    Vec3 splineOffset{0, 1, 0};

    Ref<SceneObject> hitEffect;
    Ref<SceneObject> flashEffect;
    float hitOffset = 0;
    /// Seconds in which the line fades once it is closed.
    float dissolveSpeed = 1;

    static void Describe(Type<Hose>& type);

    void StartFlowing();
    void StopFlowing();
    void RotateToMouseDirection(Vec3 destination);
    Vec3 GetMidPoint(Vec3 start, Vec3 end) const;

    void WhenStarted() override;
    void EachFrame() override;

private:
    void Aim();
    void AimAtSurface(const RayHit& hit);
    void AimAtSky();
    void PointAt(Vec3 point);
    void ShowLineTo(Vec3 end);
    void FadeLine(float dissolve, float seconds);
    void BendLine();

    std::vector<Ref<ParticleEffect>> flashParticles;
    std::vector<Ref<ParticleEffect>> hitParticles;
    Ref<Material> laserMat;
    /// The last aim.
    Ray ray;
    Vec3 direction;
    Quat rotation;
    float startTime = 0;
    /// Where the water last landed, how far off, and the surface's normal there.
    Vec3 lastPoint;
    float lastDistance = 0;
    Vec3 lastNormal;
    bool throwWater = false;
};

}  // namespace Game::Scripts::Firefighter
