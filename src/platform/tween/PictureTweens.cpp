/*
 * Makes tweens for materials and rect transforms by handing To a getter, a setter, a target value
 * and a duration.
 */
#include "platform/interface/RectTransform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"

namespace Tweens {

Tween MaterialFloat(Ref<Material> material, std::string property, float value, float seconds) {
    // Each function keeps its own copy of the property name, so neither depends on this call's
    // parameter.
    return To(
        material, [property](Material& m) { return m.GetFloat(property); },
        [property](Material& m, float now) { m.SetFloat(property, now); }, value, seconds);
}

Tween MaterialColor(Ref<Material> material, Color color, float seconds) {
    return To(material, &Material::MainColor, &Material::SetMainColor, color, seconds);
}

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 position, float seconds) {
    // Tested first, since the owner is reached through `rect`.
    if (!rect) return {};
    return To(
        rect->Owner(), [rect](SceneObject&) { return rect->AnchoredPosition(); },
        [rect](SceneObject&, Vec2 now) { rect->SetAnchoredPosition(now); }, position, seconds);
}

}  // namespace Tweens
