/*
 * Derives one state from the flags that pointer events set, and eases the target graphic towards
 * that state's look. Animate asks CurrentState each frame and passes the answer to Show, which
 * starts a fade on a change and otherwise continues the one under way. Selection is not stored
 * here but in the current EventSystem. Pressable adds an action on top, which clicks and submits
 * both reach through Press.
 */
#include "platform/interface/controls/Selectable.h"

#include "platform/animation/Animator.h"
#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/interface/CanvasGroup.h"
#include "platform/interface/events/EventSystem.h"
#include "platform/interface/graphics/Effects.h"

template <class T>
void Selectable::Looks<T>::Describe(Type<Looks>& type) {
    type.Field("normal", &Looks::normal).Field("highlighted", &Looks::highlighted);
    type.Field("pressed", &Looks::pressed).Field("disabled", &Looks::disabled);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable).Field("targetGraphic", &Selectable::targetGraphic);
    type.Field("transition", &Selectable::transition).Field("colors", &Selectable::colors);
    type.Field("fadeDuration", &Selectable::fadeDuration).Field("sprites", &Selectable::sprites);
    type.Field("triggers", &Selectable::triggers).Operation("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
    return IsRunning() && interactable && CanvasGroup::EffectOn(Owner()).interactable;
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    // A held control looks pressed only while the pointer is over it; a flash from a submit needs
    // neither.
    if (flashLeft > 0 || (held && hovered)) return State::Pressed;
    return hovered ? State::Highlighted : State::Normal;
}

bool Selectable::IsSelected() const {
    const Ref<EventSystem> system = EventSystem::Current();
    return system && system->selected == Owner();
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) system->selected = Owner();
}

void Selectable::WhenLoaded() {
    Widget::WhenLoaded();
    if (!targetGraphic) targetGraphic = Owner()->Get<Graphic>();
}

// Pointer flags are dropped because no exit or release may arrive while it is off. Clearing shown
// last makes the first Animate after enabling take on its look at once.
void Selectable::WhenDisabled() {
    hovered = held = false;
    flashLeft = 0;
    if (shown) Show(State::Normal, true);
    shown.reset();
}

void Selectable::Animate() {
    const State state = CurrentState();
    // A press is answered within its frame; only the way back is eased.
    Show(state, !shown || state == State::Pressed);
    // Lowered after the state is read, so the flash is seen for at least one frame; the min stops
    // it at 0.
    flashLeft -= std::min(flashLeft, Time::UnscaledDelta());
}

void Selectable::Show(State state, bool atOnce) {
    // An empty shown differs from every state, so the first call counts as a change.
    if (std::exchange(shown, state) != state) {
        fadeLeft = fadeDuration;
        const Ref<Image> image = TargetImage();
        if (transition == Transition::SpriteSwap && image) image->overrideSprite = sprites.Of(state);
        const Ref<Animator> animator =
            transition == Transition::Animation ? Owner()->Get<Animator>() : nullptr;
        if (animator) animator->SetTrigger(triggers.Of(state));
    } else if (fadeLeft <= 0) {
        return;
    }
    // Dividing by the time left makes the fade linear: 0.1 s in frames of 0.025 s gives steps of
    // 1/4, 1/3, 1/2 and 1. The first test also avoids dividing by zero.
    const float step = atOnce || fadeLeft <= Time::UnscaledDelta() ? 1 : Time::UnscaledDelta() / fadeLeft;
    fadeLeft *= 1 - step;
    // The state, sprite and trigger are already dealt with by now; Transition::None also skips the
    // sinking below.
    if (!targetGraphic || transition == Transition::None) return;
    if (transition == Transition::ColorTint)
        targetGraphic->tint = Lerp(targetGraphic->tint, colors.Of(state), step);
    if (const auto lip = targetGraphic->Owner()->Get<Shadow>())
        lip->sink = Lerp(lip->sink, state == State::Pressed ? 0.8f : 0.0f, step);
}

void Selectable::WhenPointerDown(PointerEvent& pointer) {
    if (pointer.button != PointerButton::Left || !IsInteractable()) return;
    // Pressed needs both flags, and hovered may have been cleared by a disable while the pointer
    // stayed in place, which brings no new enter event.
    held = hovered = true;
    Select();
}

// Does not ask whether it is interactable, so a control switched off during a press still lets go.
void Selectable::WhenPointerUp(PointerEvent& pointer) {
    if (pointer.button == PointerButton::Left) held = false;
}

void Selectable::FlashPressed() {
    flashLeft = fadeDuration;
    Show(State::Pressed, true);
}

void Pressable::Describe(Type<Pressable>& type) {
    type.Operation("Press", &Pressable::Press);
}

void Pressable::Press() {
    if (IsInteractable()) WhenPressed();
}

void Pressable::WhenClicked(PointerEvent& pointer) {
    if (pointer.button == PointerButton::Left) Press();
}

void Pressable::WhenSubmitted() {
    Press();
    // Asked again because the action may have switched the control off, and then it should not
    // flash.
    if (IsInteractable()) FlashPressed();
}
