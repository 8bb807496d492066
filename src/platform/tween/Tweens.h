#pragma once

#include <functional>

#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

class Material;
class RectTransform;

/// The ways to start a tween. Each goes from the value that it finds at its first step, with
/// `Tween::DefaultEase`. A target that is none starts nothing.
namespace Tweens {

namespace Detail {

/// `V` is a number, a vector or a `Color`.
template <class T, class V, class Get, class Set>
class ValueMotion final : public TweenMotion {
public:
    ValueMotion(Get get, Set set, V end) : get(std::move(get)), set(std::move(set)), end(end) {}

    float Begin(Object& target) override {
        start = std::invoke(get, static_cast<T&>(target));
        if constexpr (std::is_arithmetic_v<V>) {
            return std::abs(static_cast<float>(end) - static_cast<float>(start));
        } else if constexpr (std::same_as<V, Color>) {
            return 1;
        } else {
            return glm::distance(start, end);
        }
    }

    void Apply(Object& target, float share) override {
        std::invoke(set, static_cast<T&>(target), share == 1 ? end : At(share));
    }

private:
    V At(float share) const {
        if constexpr (std::is_integral_v<V>) {
            return static_cast<V>(std::nearbyint(LerpUnclamped<double>(start, end, share)));
        } else {
            return LerpUnclamped(start, end, share);
        }
    }

    [[no_unique_address]] Get get;
    [[no_unique_address]] Set set;
    V start{};
    V end;
};

}  // namespace Detail

/// Any property of the target: `To(slider, &Slider::Value, &Slider::SetValue, 1.0f, 0.5f)`. `get` and `set`
/// may also be lambdas that take the target first.
template <class T, class Get, class Set, class V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>>
Tween To(Ref<T> target, Get get, Set set, std::type_identity_t<V> end, float seconds) {
    return {target,
            std::make_unique<Detail::ValueMotion<T, V, Get, Set>>(std::move(get), std::move(set), end),
            seconds};
}

/// A field of the target: `To(Ref(this), &Needle::angle, 30, 0.3f)`.
template <class T, class V, class Declaring>
Tween To(Ref<T> target, V Declaring::* field, std::type_identity_t<V> end, float seconds) {
    return To(target, field, [field](T& object, V value) { object.*field = value; }, end, seconds);
}

/// Hands the values from `start` to `end` to `use`, which may capture the target's `this`.
template <class V, class Use>
Tween Between(Ref<Object> target, V start, V end, float seconds, Use use) {
    return To(
        target, [start](Object&) { return start; }, [use](Object&, V value) { use(value); }, end, seconds);
}

/// On the unscaled clock, unless `SetUnscaled(false)` follows. Its target is the callback's owner, which it
/// must have.
Tween DelayedCall(float seconds, Callback<> callback);

Tween Move(Ref<SceneObject> object, Vec3 position, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 position, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds);

// These turn the shortest way.
Tween Rotate(Ref<SceneObject> object, Quat rotation, float seconds);
Tween LocalRotate(Ref<SceneObject> object, Quat rotation, float seconds);
Tween LookAt(Ref<SceneObject> object, Vec3 point, float seconds);
/// Turns by these angles about its own axes, whole turns included.
Tween LocalRotateBy(Ref<SceneObject> object, Vec3 degrees, float seconds);

Tween MaterialFloat(Ref<Material> material, std::string property, float value, float seconds);
Tween MaterialColor(Ref<Material> material, Color color, float seconds);
/// Its target is the rectangle's object, as with the other moves.
Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float seconds);

/// Swings out by `punch` and back, ever less, and ends where it began. `vibrato` is swings per second;
/// `elasticity`, 0 to 1, is how far it swings to the other side.
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jumps about its local position, `vibrato` times a second, and ends where it began. Each jump is opposite
/// the last, give or take `randomness` degrees.
Tween ShakePosition(Ref<SceneObject> object, float seconds, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

}  // namespace Tweens
