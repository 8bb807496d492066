/*
 * Moves a camera rig over the ground and zooms it to suit a group of objects. `UpdateCenter` works
 * out a centre and a zoom from the group's children and stores them; the static `Center` calls
 * then move the newest rig there, so one must have been created first. The stored centre is also
 * where the rig returns when an advert closes.
 */
#include "minigames/core/CameraPositionCentering.h"

#include "platform/content/Type.h"
#include "platform/core/Geometry.h"
#include "platform/tween/Tweens.h"
#include "services/adverts/AdsManager.h"

namespace {

// The first point starts a box that already has a size, so even a single child gives
// `UpdateCenter` a length above zero to divide by.
void Grow(std::optional<Bounds>& box, Vec3 point) {
    if (!box) box = Bounds{point, Vec3(1)};
    box->Encapsulate(point);
}

}  // namespace

PerRun<Ref<CameraPositionCentering>> CameraPositionCentering::_instance;

void CameraPositionCentering::Describe(Type<CameraPositionCentering>& type) {
    using C = CameraPositionCentering;
    type.Field("minZoomPercent", &C::minZoomPercent).Field("maxZoomPercent", &C::maxZoomPercent);
    type.Field("defaultZoom", &C::defaultZoom).Field("zAdjustment", &C::zAdjustment);
    type.Field("panZoomControl", &C::panZoomControl);
    type.Property("_center", &C::_center).Property("_currentZoom", &C::_currentZoom);
    type.Operation("UpdateCenter", &C::UpdateCenter).Operation("CenterOnAdClosed", &C::CenterOnAdClosed);
    type.Static("Center", [](float time) { Center(time); });
    type.Static("Center", [](Ref<SceneObject> group, float time) { Center(group, time); });
    type.Static("Center", [](Vec3 point, float time) { Center(point, time); });
}

void CameraPositionCentering::WhenCreated() {
    *_instance = this;
    AdsManager::OnAnyAdClosed().Add(this, &CameraPositionCentering::CenterOnAdClosed);
}

void CameraPositionCentering::WhenDestroyed() {
    // Undoes the listening begun in `WhenCreated`, so a closing advert does not call a destroyed
    // rig.
    AdsManager::OnAnyAdClosed().Remove(this, &CameraPositionCentering::CenterOnAdClosed);
}

void CameraPositionCentering::Center(float time) {
    (*_instance)->MoveTo((*_instance)->_center, time);
}

void CameraPositionCentering::Center(Ref<SceneObject> transform, float /*time*/) {
    CameraPositionCentering& rig = **_instance;
    // This must come first, as the move and the zoom below read the values that it stores.
    rig.UpdateCenter(transform);
    Center(1.0f);
    rig.panZoomControl->ZoomTo(rig._currentZoom, 1);
}

void CameraPositionCentering::Center(Vec3 newCenter, float time) {
    const CameraPositionCentering& rig = **_instance;
    rig.MoveTo(newCenter, time);
    // A bare point has no children to measure, so the zoom goes to its upper setting.
    rig.panZoomControl->ZoomTo(rig.maxZoomPercent, 1);
}

void CameraPositionCentering::MoveTo(Vec3 point, float time) const {
    const auto get = [](SceneObject& rig) { return Vec2(rig.Position().x, rig.Position().z); };
    // The height is read again at each step, so a change made to it during the move is kept.
    const auto set = [](SceneObject& rig, Vec2 at) { rig.SetPosition({at.x, rig.Position().y, at.y}); };
    // Ends a move still under way, which would otherwise pull the rig towards its old goal.
    Tweens::Kill(Owner());
    Tweens::To(Owner(), get, set, {point.x, point.z}, time).SetEase(Ease::Linear);
}

void CameraPositionCentering::UpdateCenter(Ref<SceneObject> parentTransform) {
    std::optional<Bounds> all;
    std::optional<Bounds> active;
    Vec3 sum{0};
    float count = 0;
    for (const Ref<SceneObject> child : parentTransform->Children()) {
        Grow(all, child->Position());
        if (!child->IsActiveSelf()) continue;
        Grow(active, child->Position());
        sum += child->Position();
        ++count;
    }
    // This also catches a group without children, and keeps the divisions below from dividing by
    // zero.
    if (!active) {
        _center = parentTransform->Position();
        _currentZoom = defaultZoom;
        return;
    }
    const float activeShare = count / static_cast<float>(parentTransform->Children().size());
    // With 1 of 4 children active and an adjustment of 10, the rig backs off by 7.5; with all 4
    // active, by nothing.
    _center = sum / count - Owner()->Forward() * Lerp(zAdjustment, 0.0f, activeShare);
    const float spread = glm::length(active->size) / glm::length(all->size);
    // With limits of 0.2 and 0.8, an active box half as long across as the whole group's gives a
    // zoom of 0.5. A lone active child has no spread, so its zoom is 0.
    _currentZoom = count < 2 ? 0 : Lerp(minZoomPercent, maxZoomPercent, spread);
}
