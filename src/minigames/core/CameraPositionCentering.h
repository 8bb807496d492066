#pragma once

#include "platform/cameras/PanAndZoom.h"
#include "platform/core/PerRun.h"

/// Centres a top-down camera's rig on the active children of a group, with a zoom that fits them. The static
/// operations act on the one created last.
class CameraPositionCentering final : public Component {
public:
    float minZoomPercent = 0;
    float maxZoomPercent = 0;
    /// For a group with no active child.
    float defaultZoom = 0.4f;
    /// How far the rig backs off along its facing when few children are active.
    float zAdjustment = 10;
    Ref<PanAndZoom> panZoomControl;

    static void Describe(Type<CameraPositionCentering>& type);

    /// To the stored centre. The height stays.
    static void Center(float time);
    /// Takes a second, whatever the time.
    static void Center(Ref<SceneObject> transform, float time);
    static void Center(Vec3 newCenter, float time);

    void UpdateCenter(Ref<SceneObject> parentTransform);
    void CenterOnAdClosed() { Center(0.0f); }

    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void MoveTo(Vec3 point, float time) const;

    static PerRun<Ref<CameraPositionCentering>> _instance;
    Vec3 _center{0};
    float _currentZoom = 0;
};
