/*
 * Starts the ready-made tweens for scene objects. Moves and scales use `To`, which knows the
 * distance between two values. Rotations, punches and shakes use `FromStart`, which reads the
 * start at the first step and leaves it to a function to apply each share. Settings can be chained
 * onto what is returned.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/Swings.h"

namespace {

using S = SceneObject;

/// Reads a value at the start, and hands it to `show` with each share.
template <class Get, class Show>
Tween FromStart(Ref<S> object, float seconds, Get get, Show show) {
    struct Motion final : TweenMotion {
        Motion(Get get, Show show) : get(get), show(std::move(show)) {}

        float Begin(Object& target) override {
            start = std::invoke(get, static_cast<S&>(target));
            // There is no distance here, so with `SetSpeedBased` a speed of 4 just means a quarter
            // of a second.
            return 1;
        }
        void Apply(Object& target, float share) override { show(static_cast<S&>(target), start, share); }

        Get get;
        Show show;
        std::invoke_result_t<Get, S&> start;
    };
    return {object, std::make_unique<Motion>(get, std::move(show)), seconds};
}

Quat Turned(Quat from, Quat to, float share) {
    // `slerp` takes the shorter way round. It mixes linearly when the two are nearly equal, which
    // loses a little length, hence the normalizing.
    return glm::normalize(glm::slerp(from, to, share));
}

}  // namespace

namespace Tweens {

Tween DelayedCall(float seconds, Callback<> callback) {
    // The owner becomes the tween's target, so the call is dropped if the owner goes first.
    if (callback && !callback.Owner()) throw Error("a delayed call needs a callback with an owner");
    // Nothing is animated from 0 to 0: the tween serves as a clock for its completion callback.
    return Between(callback.Owner(), 0, 0, seconds, [](int) {}).SetUnscaled().OnComplete(callback);
}

Tween Move(Ref<S> object, Vec3 position, float seconds) {
    return To(object, &S::Position, &S::SetPosition, position, seconds);
}

Tween LocalMove(Ref<S> object, Vec3 position, float seconds) {
    return To(object, &S::LocalPosition, &S::SetLocalPosition, position, seconds);
}

Tween Scale(Ref<S> object, Vec3 scale, float seconds) {
    return To(object, &S::LocalScale, &S::SetLocalScale, scale, seconds);
}

Tween Rotate(Ref<S> object, Quat rotation, float seconds) {
    return FromStart(object, seconds, &S::Rotation,
                     [=](S& s, Quat start, float share) { s.SetRotation(Turned(start, rotation, share)); });
}

Tween LocalRotate(Ref<S> object, Quat rotation, float seconds) {
    return FromStart(object, seconds, &S::LocalRotation, [=](S& s, Quat start, float share) {
        s.SetLocalRotation(Turned(start, rotation, share));
    });
}

Tween LookAt(Ref<S> object, Vec3 point, float seconds) {
    // Needed here because the position is read right away, before a tween could turn down an empty
    // target.
    if (!object) return {};
    const Vec3 direction = Normalized(point - object->Position());
    // The direction is fixed at the call and doesn't follow later movement. A point at the
    // object's own position gives no direction, so the present rotation is kept.
    return Rotate(object, direction == Vec3(0) ? object->Rotation() : LookRotation(direction), seconds);
}

Tween LocalRotateBy(Ref<S> object, Vec3 degrees, float seconds) {
    return FromStart(object, seconds, &S::LocalRotation, [=](S& s, Quat start, float share) {
        // Scales the angles rather than mixing two rotations, which would lose whole turns: 720
        // degrees about one axis stands at 180 for a share of 0.25.
        s.SetLocalRotation(start * FromEuler(degrees * share));
    });
}

Tween PunchScale(Ref<S> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const Swings swings = PunchSwings(Vec4(punch, 0), seconds, vibrato, elasticity);
    return FromStart(object, seconds, &S::LocalScale, [=](S& s, Vec3 start, float share) {
        s.SetLocalScale(start + Vec3(swings.Evaluate(share)));
    });
}

Tween ShakePosition(Ref<S> object, float seconds, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    const Swings swings = ShakeSwings(Vec3(strength), seconds, vibrato, randomness, fadeOut);
    const auto show = [=](S& s, Vec3 start, float share) {
        s.SetLocalPosition(start + Vec3(swings.Evaluate(share)));
    };
    // Linear, so that the jumps are evenly spaced; the default ease would crowd them towards the
    // start.
    return FromStart(object, seconds, &S::LocalPosition, show).SetEase(Ease::Linear);
}

}  // namespace Tweens
