#pragma once

#include "platform/tween/Channel.h"
#include "platform/tween/Tween.h"

/// A tween that content sets up. It is made from the fields when first needed, and can be played again.
class TweenAnimation final : public Component {
public:
    /// `To` and `From` go to `value` or come from it; `By` adds it; a punch and a shake swing by it.
    NESTED_ENUM(Mode, To, From, By, Punch, Shake);

    /// A `Channel` as a field.
    struct Property {
        std::string name = "position";
        Channel channel;
    };
    /// Whatever `Channel::ReadValue` reads.
    struct Amount {
        Vec4 numbers;
    };

    static void Describe(Type<TweenAnimation>& type);

    /// Makes the tween anew from the fields as they are now, back at the old one's start, and paused.
    void CreateTween();
    /// Goes on from where it is; one that has completed stays so until it is restarted.
    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Kill();
    bool IsPlaying() const { return tween.IsPlaying(); }

    /// Sets `value` to one number.
    void SetEndValue(float number) { value.numbers = Vec4(number); }

    void WhenLoaded() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Its own object if none.
    Ref<SceneObject> target;
    Property property;
    Mode mode = Mode::To;
    Amount value;
    float duration = 1;
    float delay = 0;
    Ease ease = Tween::DefaultEase;
    /// Takes the place of `ease` if it has keys.
    Curve curve;
    /// Passes, or -1 for ever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool unscaledTime = false;
    /// Plays from its start each time it is enabled, and pauses while it is disabled.
    bool autoPlay = true;
    Event<> onComplete;

private:
    const Tween& Made();

    Tween tween;
    /// Where a `From` tween ends.
    std::optional<Vec4> restingValue;
};
