/*
 * Changes images, focus, canvas groups and colours from action lists. Three actions write their
 * value at once in Run. The others are leaves of FadeAction, which owns the timing and asks them
 * for two things: Begin for the start and end values, and Set to write one value. A fade without a
 * positive duration is finished in InstantExecute, otherwise Execute spreads it over frames. An
 * action whose subject is absent does nothing.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/interface/graphics/Effects.h"
#include "platform/interface/graphics/Image.h"
#include "scripting/lists/IAction.h"
#include "scripting/targets/TargetSceneObject.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ActionImageSprite final : public InstantAction {
public:
    Ref<Image> image;
    SpriteProperty sprite;

    static void Describe(Type<ActionImageSprite>& type) {
        type.Field("image", &ActionImageSprite::image).Field("sprite", &ActionImageSprite::sprite);
    }

    void Run(Ref<SceneObject> invoker) override {
        if (image) image->sprite = sprite.GetValue(invoker);
    }
};

class ActionSetImageFillAmount final : public InstantAction {
public:
    Ref<Image> image;
    NumberProperty amount;

    static void Describe(Type<ActionSetImageFillAmount>& type) {
        using A = ActionSetImageFillAmount;
        type.Field("image", &A::image).Field("amount", &A::amount);
    }

    void Run(Ref<SceneObject> invoker) override {
        // Clamped to the range from 0 to 1, so an amount of 1.7 fills the image completely and
        // -0.2 empties it.
        if (image) image->fillAmount = Clamp01(amount.GetValue(invoker));
    }
};

class ActionFocusOnElement final : public InstantAction {
public:
    TargetSceneObject uiTarget;

    static void Describe(Type<ActionFocusOnElement>& type) {
        type.Field("uiTarget", &ActionFocusOnElement::uiTarget);
    }

    void Run(Ref<SceneObject> invoker) override {
        const Ref<SceneObject> element = uiTarget.GetSceneObject(invoker);
        // Without an element the current selection is kept, not cleared.
        if (element && EventSystem::Current()) EventSystem::Current()->selected = element;
    }
};

/// Takes a `V` of its subject to a new value: at once, or over `duration` seconds whatever the time scale.
template <class Subject, class V>
class FadeAction : public IAction {
public:
    Ref<Subject> subject;
    float duration = 0;

    // Each leaf describes `subject`, under its own name for it.
    static void Describe(Type<FadeAction>& type) {
        type.template Base<IAction>().Field("duration", &FadeAction::duration);
    }

    bool InstantExecute(Ref<SceneObject> invoker, ActionArray, int) final {
        // False leaves the work to Execute, with nothing changed yet. A zero or negative duration
        // is handled here, which matters because Execute divides by it.
        if (duration > 0) return false;
        if (subject) Set(Begin(invoker).to);
        return true;
    }

    Routine Execute(Ref<SceneObject> invoker, ActionArray, int) final {
        if (subject) {
            // Read once, before the first frame: a target value that changes during the fade is
            // not picked up.
            const Span span = Begin(invoker);
            const double start = Time::ExactUnscaledNow();
            // With a duration of 0.5, a frame 0.25 seconds in has t = 0.5 and writes the midpoint.
            // The subject is tested on each round because it may be destroyed between frames.
            for (double t = 0; subject && t <= 1; t = (Time::ExactUnscaledNow() - start) / duration) {
                Set(Lerp(span.from, span.to, static_cast<float>(t)));
                co_yield NextFrame{};
            }
            // Frames seldom land exactly on t = 1. If t goes from 0.9 to 1.2 the loop ends short
            // of the target, and this writes the exact end value.
            if (subject) Set(span.to);
        }
        // Also reached without a subject, or when it vanishes midway, so the routine ends the same
        // way each time.
        co_yield NextAction;
    }

protected:
    // `from` is what the subject shows as the fade begins, so the change starts without a jump.
    struct Span {
        V from;
        V to;
    };

    // Both are only called while there is a subject.
    virtual Span Begin(Ref<SceneObject> invoker) = 0;
    virtual void Set(V value) = 0;
};

class ActionCanvasGroup final : public FadeAction<CanvasGroup, float> {
public:
    NumberProperty alpha;
    // These two change as the fade begins.
    BoolProperty interactible;
    BoolProperty blockRaycasts;

    ActionCanvasGroup() { duration = 0.5f; }

    static void Describe(Type<ActionCanvasGroup>& type) {
        using A = ActionCanvasGroup;
        type.Base<FadeAction>().Field("canvasGroup", &A::subject).Field("alpha", &A::alpha);
        type.Field("interactible", &A::interactible).Field("blockRaycasts", &A::blockRaycasts);
    }

    // Called once per run on both the instant and the gradual path, so the two switches are set
    // either way, and before the first alpha is written.
    Span Begin(Ref<SceneObject> invoker) override {
        subject->interactable = interactible.GetValue(invoker);
        subject->blocksRaycasts = blockRaycasts.GetValue(invoker);
        return {subject->alpha, alpha.GetValue(invoker)};
    }
    void Set(float value) override { subject->alpha = value; }
};

class ActionGraphicColor final : public FadeAction<Graphic, Color> {
public:
    ColorProperty color{Color::White()};

    static void Describe(Type<ActionGraphicColor>& type) {
        using A = ActionGraphicColor;
        type.Base<FadeAction>().Field("graphic", &A::subject).Field("color", &A::color);
    }

    Span Begin(Ref<SceneObject> invoker) override { return {subject->color, color.GetValue(invoker)}; }
    void Set(Color value) override { subject->color = value; }
};

class ActionShadowColor final : public FadeAction<Shadow, Color> {
public:
    /// From 0, which keeps `color`, to 1 for black.
    float darknessPercent = 0;
    ColorProperty color{Color::White()};

    static void Describe(Type<ActionShadowColor>& type) {
        using A = ActionShadowColor;
        type.Base<FadeAction>().Field("graphic", &A::subject).Field("darknessPercent", &A::darknessPercent);
        type.Field("color", &A::color);
    }

    Span Begin(Ref<SceneObject> invoker) override {
        // The darkening goes into the target alone, not the starting colour. White with a
        // `darknessPercent` of 0.25 gives 0.75 in red, green and blue; the field is a fraction
        // despite its name.
        return {subject->EffectColor(), Lerp(color.GetValue(invoker), Color::Black(), darknessPercent)};
    }
    void Set(Color value) override { subject->SetEffectColor(value); }
};

}  // namespace

// The fades are registered directly under IAction; FadeAction names that base in its own Describe.
void RegisterGraphicActions(TypeRegistry& types) {
    types.Add<ActionImageSprite, IAction>("ActionImageSprite");
    types.Add<ActionSetImageFillAmount, IAction>("ActionSetImageFillAmount");
    types.Add<ActionFocusOnElement, IAction>("ActionFocusOnElement");
    types.Add<ActionCanvasGroup, IAction>("ActionCanvasGroup");
    types.Add<ActionGraphicColor, IAction>("ActionGraphicColor");
    types.Add<ActionShadowColor, IAction>("ActionShadowColor");
}

}  // namespace Tessarin::Core
