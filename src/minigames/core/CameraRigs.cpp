/*
 * Defines three independent camera components and registers them by name. One watches a dolly cart
 * and reports the end of its path, one zeroes a camera's offset as it is switched on and off, and
 * one raises a camera's noise and counts down to silence. They share no state; scenes set their
 * references and call their operations.
 */
#include "minigames/core/CameraRigs.h"

#include "platform/cameras/CameraStages.h"
#include "platform/cameras/Dolly.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"

namespace {

/// Raises its event once, when the cart reaches the end of the path, and parks the cart there.
class CameraRigPathEndTrigger final : public Component {
public:
    Ref<DollyPath> path;
    Ref<DollyCart> cart;
    Event<> onEndReached;

    static void Describe(Type<CameraRigPathEndTrigger>& type) {
        using Self = CameraRigPathEndTrigger;
        type.Field("path", &Self::path).Field("cart", &Self::cart).Field("onEndReached", &Self::onEndReached);
    }

    void EachFrame() override {
        // The cart has to reach the end exactly or pass it; until then the frame costs one
        // comparison.
        if (cart->position < path->MaxPosition()) return;
        onEndReached.Raise();
        // Switching itself off is what limits the event to one raise. If it is enabled again while
        // the cart still stands at the end, the event is raised again.
        SetEnabled(false);
        cart->SetEnabled(false);
    }
};

/// Puts a camera's offset back to zero whenever it is enabled or disabled.
class CameraRigOffsetEnforcer final : public Component {
public:
    Ref<VirtualCamera> virtualCamera;
    Ref<CameraOffset> cameraOffset;
    Ref<CameraComposer> composer;
    /// Whatever drives the rig; it only has to be there.
    Ref<Component> distanceManager;
    // Worked out anew at each enabling, so a value from content does not last.
    bool isValid = false;
    // Accepted from content, and of no effect in play.
    float armDampFactor = 1.21f;
    float growthScalar = 4.5f;
    bool isDebug = true;
    bool disableOnValidate = true;
    float refValueVal = 0;

    static void Describe(Type<CameraRigOffsetEnforcer>& type) {
        using Self = CameraRigOffsetEnforcer;
        type.Field("virtualCamera", &Self::virtualCamera)
            .Field("cameraOffset", &Self::cameraOffset)
            .Field("composer", &Self::composer)
            .Field("distanceManager", &Self::distanceManager)
            .Field("armDampFactor", &Self::armDampFactor)
            .Field("growthScalar", &Self::growthScalar)
            .Field("isDebug", &Self::isDebug)
            .Field("disableOnValidate", &Self::disableOnValidate)
            .Field("isValid", &Self::isValid)
            .Field("refValueVal", &Self::refValueVal);
    }

    // Fills only the references that content left empty. `distanceManager` is not looked up, so
    // content must supply it for the component to stay enabled.
    void WhenCreated() override {
        if (!virtualCamera) virtualCamera = Owner()->Get<VirtualCamera>();
        if (!cameraOffset) cameraOffset = Owner()->Get<CameraOffset>();
        if (!composer) composer = Owner()->GetInChildren<CameraComposer>();
    }

    void WhenEnabled() override {
        // The result is stored before the component disables itself below, because `WhenDisabled`
        // reads it to decide whether there is an offset to clear.
        isValid = virtualCamera && cameraOffset && distanceManager;
        if (isValid) return ClearOffset();
        Log::Write(Log::Level::Info, "Component is Invalid, Possible Error Due to the target Controller",
                   Owner().Get());
        SetEnabled(false);
    }

    void WhenDisabled() override {
        if (isValid) ClearOffset();
    }

private:
    void ClearOffset() {
        if (cameraOffset) cameraOffset->offset = Vec3(0);
    }
};

/// Turns a virtual camera's noise up for a moment.
class CameraRigShakeEnforcer final : public Component {
public:
    Ref<VirtualCamera> m_vCam;
    // The seconds left of the current shake; zero or less means that none is running.
    float shaketimer = 0;
    float f_intensity = 2;
    float f_time = 0.2f;

    static void Describe(Type<CameraRigShakeEnforcer>& type) {
        using Self = CameraRigShakeEnforcer;
        type.Field("m_vCam", &Self::m_vCam)
            .Field("shaketimer", &Self::shaketimer)
            .Field("f_intensity", &Self::f_intensity)
            .Field("f_time", &Self::f_time);
        type.Operation("ShakeCamera", [](Self& self) { self.ShakeCamera(); })
            .Operation("ShakeCamera",
                       [](Self& self, float gain, float time) { self.ShakeCamera(gain, time); });
    }

    void ShakeCamera() { ShakeCamera(f_intensity, f_time); }

    // A new call replaces the gain and the time of a running shake and does not add to them.
    void ShakeCamera(float intensity, float time) {
        // With no time to count down, nothing would ever end the shake.
        SetGain(time > 0 ? intensity : 0);
        shaketimer = time;
    }

    void WhenLoaded() override {
        if (!m_vCam) m_vCam = Owner()->Get<VirtualCamera>();
    }

    void EachFrame() override {
        // At rest the gain is left alone, so a value set elsewhere is not overwritten on each
        // frame.
        if (shaketimer <= 0) return;
        shaketimer -= Time::Delta();
        // A shake of 0.25 seconds at 0.1 per frame leaves 0.15, 0.05 and then -0.05, so the third
        // frame silences it.
        if (shaketimer <= 0) SetGain(0);
    }

private:
    // The noise is looked up on the camera's own object at each call, so the two components must
    // sit together.
    void SetGain(float gain) { m_vCam->Owner()->Get<CameraNoise>()->amplitudeGain = gain; }
};

}  // namespace

// The types are local to this source, so scenes can reach them only by these names.
void RegisterCameraRigs(TypeRegistry& types) {
    types.Add<CameraRigPathEndTrigger>("CameraRigPathEndTrigger");
    types.Add<CameraRigOffsetEnforcer>("CameraRigOffsetEnforcer");
    types.Add<CameraRigShakeEnforcer>("CameraRigShakeEnforcer");
}
