/*
 * Sets the ambient colour, changes one light and renders a reflection probe. The first two are
 * done within Run. The probe action starts its render in InstantExecute and, if told to wait,
 * polls in Execute, with a field carrying the render's number from one to the other. Ambient
 * colour is shared by the whole scene, so its action saves the value on creation and puts it back
 * on destruction.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/Light.h"
#include "platform/render/ReflectionProbe.h"
#include "scripting/lists/IAction.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

/// The earlier colour returns when the object that holds the action goes.
class ActionAmbientColor final : public InstantAction {
public:
    Color color = Color::White();

    static void Describe(Type<ActionAmbientColor>& type) { type.Field("color", &ActionAmbientColor::color); }

    // Not at its start: a list may have run by then.
    void WhenCreated() override { _originalColor = Light::AmbientColor(); }
    // Relies on WhenCreated having saved a colour. It writes that colour back whether or not Run
    // was ever called.
    void WhenDestroyed() override { Light::SetAmbientColor(_originalColor); }

    void Run(Ref<SceneObject>) override { Light::SetAmbientColor(color); }

private:
    Color _originalColor;
};

class ActionLight final : public InstantAction {
public:
    Ref<Light> lightTarget;
    bool changeRange = false;
    NumberProperty range{10};
    bool changeIntensity = false;
    NumberProperty intensity{1};
    bool changeColor = false;
    ColorProperty color{Color::White()};

    static void Describe(Type<ActionLight>& type) {
        using A = ActionLight;
        type.Field("lightTarget", &A::lightTarget)
            .Field("changeRange", &A::changeRange)
            .Field("range", &A::range);
        type.Field("changeIntensity", &A::changeIntensity).Field("intensity", &A::intensity);
        type.Field("changeColor", &A::changeColor).Field("color", &A::color);
    }

    void Run(Ref<SceneObject> invoker) override {
        if (!lightTarget) return;
        // A property is read only when its flag is set; otherwise the light keeps the value it
        // has.
        if (changeRange) lightTarget->range = range.GetValue(invoker);
        if (changeIntensity) lightTarget->intensity = intensity.GetValue(invoker);
        if (changeColor) lightTarget->color = color.GetValue(invoker);
    }
};

class ActionReflectionProbes final : public IAction {
public:
    Ref<ReflectionProbe> reflectionProbe;
    // When false, the list goes on while the probe may still be rendering.
    bool waitTillComplete = true;

    static void Describe(Type<ActionReflectionProbes>& type) {
        using A = ActionReflectionProbes;
        type.Field("reflectionProbe", &A::reflectionProbe).Field("waitTillComplete", &A::waitTillComplete);
    }

    bool InstantExecute(Ref<SceneObject>, ActionArray, int) override {
        // With no probe there is nothing to wait for, so the action counts as done.
        if (!reflectionProbe) return true;
        // Every run asks for a new render. The number has to be stored before returning, as
        // Execute waits for exactly this one.
        renderID = reflectionProbe->RenderProbe();
        return !waitTillComplete;
    }

    // Looks once a frame. The probe is tested again each time because it may be destroyed during
    // the wait, and then the list goes on instead of waiting for good.
    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        while (reflectionProbe && !reflectionProbe->IsFinishedRendering(renderID)) co_yield NextFrame{};
        co_yield NextAction;
    }

private:
    // Holds the number of the latest render only.
    int renderID = 0;
};

}  // namespace

void RegisterLightActions(TypeRegistry& types) {
    types.Add<ActionAmbientColor, IAction>("ActionAmbientColor");
    types.Add<ActionLight, IAction>("ActionLight");
    types.Add<ActionReflectionProbes, IAction>("ActionReflectionProbes");
}

}  // namespace Tessarin::Core
