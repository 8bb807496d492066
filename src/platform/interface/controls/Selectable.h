#pragma once

#include "platform/interface/events/PointerEvent.h"
#include "platform/interface/graphics/Image.h"

/// The base of controls: it can be pressed, selected and switched off, and shows which on `targetGraphic`.
/// If that has a `Shadow`, it also sinks onto it while pressed.
class Selectable : public Widget,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    NESTED_ENUM(Transition, None, ColorTint, SpriteSwap, Animation);
    enum class State { Normal, Highlighted, Pressed, Disabled };

    /// What each state looks like, under one kind of transition.
    template <class T>
    struct Looks {
        static void Describe(Type<Looks>& type);
        const T& Of(State state) const {
            return *std::array{&normal, &highlighted, &pressed, &disabled}[static_cast<size_t>(state)];
        }

        T normal;
        T highlighted;
        T pressed;
        T disabled;
    };

    static void Describe(Type<Selectable>& type);

    bool interactable = true;
    /// The graphic beside it, unless content names another.
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    Looks<Color> colors{Color::White(), Color::White(), {0.92f, 0.92f, 0.92f}, {0.7f, 0.7f, 0.7f, 0.7f}};
    /// Unscaled seconds.
    float fadeDuration = 0.1f;
    Looks<Ref<Sprite>> sprites;
    /// Triggers of the animator beside it.
    Looks<std::string> triggers{"Normal", "Highlighted", "Pressed", "Disabled"};

    Ref<Image> TargetImage() const { return targetGraphic.As<Image>(); }
    /// Running, with its own flag and those of the canvas groups above it set.
    bool IsInteractable() const;
    State CurrentState() const;
    bool IsSelected() const;
    void Select();

    void WhenLoaded() override;
    void WhenDisabled() override;
    void Animate() override;
    void WhenPointerEnters(PointerEvent&) override { hovered = true; }
    void WhenPointerExits(PointerEvent&) override { hovered = false; }
    void WhenPointerDown(PointerEvent& pointer) override;
    void WhenPointerUp(PointerEvent& pointer) override;

protected:
    /// Looks pressed at once, and for `fadeDuration`.
    void FlashPressed();

private:
    void Show(State state, bool atOnce);

    bool hovered = false;
    bool held = false;
    float flashLeft = 0;
    /// Nothing until its first frame.
    std::optional<State> shown;
    float fadeLeft = 0;
};

/// A control that a left click or a submit sets off.
class Pressable : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    static void Describe(Type<Pressable>& type);

    /// Does nothing unless it is interactable.
    void Press();

    void WhenClicked(PointerEvent& pointer) override;
    void WhenSubmitted() override;

private:
    virtual void WhenPressed() = 0;
};
