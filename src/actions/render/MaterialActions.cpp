/*
 * Changes what renderers draw with: the main colour, the main texture, the material in a slot, or
 * a named property over time. The colour and texture actions work on the object handed to ActOn,
 * while the slot action and the transition find theirs through a target field of their own. The
 * transition is a routine: Execute gathers the renderers once, and Approach then moves their
 * materials one step per frame until the time is up. A missing renderer is passed over quietly
 * throughout.
 */
#include "actions/Families.h"
#include "actions/ObjectAction.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/renderers/Renderer.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ActionChangeColor final : public ObjectAction {
public:
    ColorProperty color{Color::White()};

    static void Describe(Type<ActionChangeColor>& type) { type.Field("color", &ActionChangeColor::color); }

    // The colour is read only once a renderer is found, so an object without one costs no variable
    // lookup.
    void ActOn(SceneObject& object, Ref<SceneObject> invoker) override {
        if (const Ref<Renderer> renderer = object.Get<Renderer>())
            renderer->OwnMaterial()->SetMainColor(color.GetValue(invoker));
    }
};

class ActionChangeTexture final : public ObjectAction {
public:
    Texture2DProperty texture;

    static void Describe(Type<ActionChangeTexture>& type) {
        type.Field("texture", &ActionChangeTexture::texture);
    }

    void ActOn(SceneObject& object, Ref<SceneObject> invoker) override {
        if (const Ref<Renderer> renderer = object.Get<Renderer>())
            renderer->OwnMaterial()->SetMainTexture(texture.GetValue(invoker));
    }
};

/// An index that the renderer has no slot for changes nothing.
class ActionChangeMaterial final : public InstantAction {
public:
    Ref<Material> material;
    TargetSceneObject targetRenderer;
    NumberProperty materialIndex;

    static void Describe(Type<ActionChangeMaterial>& type) {
        using A = ActionChangeMaterial;
        type.Field("material", &A::material).Field("targetRenderer", &A::targetRenderer);
        type.Field("materialIndex", &A::materialIndex);
    }

    // The renderer is settled first because the valid range of the index comes from it. With two
    // materials, 0 and 1 are written, while -1 and 2 are dropped.
    void Run(Ref<SceneObject> invoker) override {
        const Ref<Renderer> renderer = targetRenderer.GetComponent<Renderer>(invoker);
        if (!renderer) return;
        const int slot = materialIndex.GetInt(invoker);
        if (slot >= 0 && slot < renderer->MaterialCount()) renderer->SetMaterial(material, slot);
    }
};

/// Draws a material's property towards a value for `duration` seconds of game time.
class ActionMaterialTransitionValue final : public IAction {
public:
    // Decides which of `number` and `color` is the target, and whether the property is read and
    // written as a float or as a colour.
    NESTED_ENUM(ValueType, Float, Color);

    TargetSceneObject targetObject;
    bool applyToChildObjects = false;
    float duration = 1;
    // Must match a property of the material exactly. Materials that lack it are skipped, not given
    // a new one.
    std::string propertyName = "_MyValue";
    ValueType propertyValueType = ValueType::Float;
    NumberProperty number{1};
    ColorProperty color{Color::White()};

    static void Describe(Type<ActionMaterialTransitionValue>& type) {
        using A = ActionMaterialTransitionValue;
        type.Field("targetObject", &A::targetObject).Field("applyToChildObjects", &A::applyToChildObjects);
        type.Field("duration", &A::duration).Field("propertyName", &A::propertyName);
        type.Field("propertyValueType", &A::propertyValueType).Field("number", &A::number);
        type.Field("color", &A::color);
    }

    // Children are collected before the first frame, so renderers added during the transition stay
    // as they are. Without an object the routine goes straight on to the next action.
    Routine Execute(Ref<SceneObject> invoker, ActionArray, int) override {
        if (const Ref<SceneObject> object = targetObject.GetSceneObject(invoker)) {
            // Without children the vector still has one entry, which is null when the object has
            // no renderer. Approach tests for that.
            const std::vector<Ref<Renderer>> renderers = applyToChildObjects
                                                             ? object->GetAllInChildren<Renderer>()
                                                             : std::vector{object->Get<Renderer>()};
            const double start = Time::ExactNow();
            // No time at all is the whole way there, not a share of 0 / 0. A negative time is never reached.
            if (duration == 0) Approach(renderers, 1, invoker);
            // `object` is tested again on every pass, as frames go by between them. The elapsed
            // time over `duration` gives the share: 0.5 s into 2 s is 0.25.
            while (object && duration > 0 && Time::ExactNow() - start <= duration) {
                Approach(renderers, static_cast<float>((Time::ExactNow() - start) / duration), invoker);
                co_yield NextFrame{};
            }
        }
        co_yield NextAction;
    }

private:
    // From the value of the last frame, not the first: most of the change comes early.
    void Approach(const std::vector<Ref<Renderer>>& renderers, float share, Ref<SceneObject> invoker) const {
        // For a float going from 0 to 1 with shares 0.25, 0.5, 0.75 and 1, the values are 0.25,
        // 0.625, 0.906 and 1, as each step starts from the last result.
        for (const Ref<Renderer> renderer : renderers) {
            const Ref<Material> material = renderer ? renderer->OwnMaterial() : nullptr;
            if (!material || !material->HasProperty(propertyName)) continue;
            if (propertyValueType == ValueType::Float) {
                const float now = material->GetFloat(propertyName);
                // The target is read anew on each call, so one that comes from a variable may move
                // while the transition runs.
                material->SetFloat(propertyName, Lerp(now, number.GetValue(invoker), share));
            } else {
                const Color now = material->GetColor(propertyName);
                material->SetColor(propertyName, Lerp(now, color.GetValue(invoker), share));
            }
        }
    }
};

}  // namespace

// The classes sit in an unnamed namespace, so other files reach them through this function alone.
void RegisterMaterialActions(TypeRegistry& types) {
    types.Add<ActionChangeColor, ObjectAction>("ActionChangeColor");
    types.Add<ActionChangeTexture, ObjectAction>("ActionChangeTexture");
    types.Add<ActionChangeMaterial, IAction>("ActionChangeMaterial");
    types.Add<ActionMaterialTransitionValue, IAction>("ActionMaterialTransitionValue");
}

}  // namespace Tessarin::Core
