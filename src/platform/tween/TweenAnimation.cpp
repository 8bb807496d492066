/*
 * Turns the component's fields into a tween on one channel of an object. `CreateTween` hands the
 * settings to a `ChannelMotion`, which copies them, so later changes to the fields count from the
 * next `CreateTween`. `Play` and `Restart` go through `Made`, which creates a tween if none is
 * alive; the other controls act on an existing one or do nothing. The tween is kept after
 * completing, so it can be restarted with the same motion.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/content/Type.h"
#include "platform/tween/Swings.h"

template <>
struct Coding<TweenAnimation::Property> : CopiedPlainly<TweenAnimation::Property> {
    static void Read(TweenAnimation::Property& property, const Node& node, Reader&) {
        property = {node.AsText(), Channel::Named(node)};
    }
    // The name is enough, since reading looks the channel up again from it.
    static Node Write(const TweenAnimation::Property& property, Form) { return Node::Text(property.name); }
};

template <>
struct Coding<TweenAnimation::Amount> : CopiedPlainly<TweenAnimation::Amount> {
    static void Read(TweenAnimation::Amount& amount, const Node& node, Reader&) {
        amount.numbers = Channel::ReadValue(node);
    }
    static Node Write(const TweenAnimation::Amount& amount, Form form) {
        return Coding<Vec4>::Write(amount.numbers, form);
    }
};

namespace {

using Mode = TweenAnimation::Mode;

/// The tween's target is the component, so that it goes with it. What it moves may go sooner.
class ChannelMotion final : public TweenMotion {
public:
    ChannelMotion(const TweenAnimation& settings, Ref<Object> holder)
        : channel(settings.property.channel),
          holder(holder),
          mode(settings.mode),
          value(settings.value.numbers) {
        // The swings are worked out once, so a restarted shake repeats the same jumps until the
        // tween is made anew.
        if (mode == Mode::Punch)
            swings = PunchSwings(value, settings.duration, settings.vibrato, settings.elasticity);
        if (mode == Mode::Shake)
            swings = ShakeSwings(value, settings.duration, settings.vibrato, settings.randomness, true);
        // A `From` tween must read its end now, because `CreateTween` overwrites the channel with
        // `value` straight afterwards.
        if (mode == Mode::From && holder) found = channel.Get(*holder);
    }

    float Begin(Object&) override {
        if (holder && mode != Mode::From) found = channel.Get(*holder);
        // The distance matters to speed-based tweens alone, which `CreateTween` doesn't make.
        return 1;
    }

    void Apply(Object&, float share) override {
        if (holder) channel.Set(*holder, At(share));
    }

private:
    Vec4 At(float share) const {
        switch (mode) {
            case Mode::To: return glm::mix(found, value, share);
            // With a `value` of 0 and 10 found, a share of 0.25 gives 2.5.
            case Mode::From: return glm::mix(value, found, share);
            case Mode::By: return found + value * share;
            default: return found + swings.Evaluate(share);
        }
    }

    Channel channel;
    Ref<Object> holder;
    Mode mode;
    Vec4 value;
    Vec4 found;
    Swings swings;
};

}  // namespace

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    using T = TweenAnimation;
    type.Field("target", &T::target).Field("property", &T::property).Field("mode", &T::mode);
    type.Field("value", &T::value).Field("duration", &T::duration).Field("delay", &T::delay);
    type.Field("ease", &T::ease).Field("curve", &T::curve);
    type.Field("loops", &T::loops).Field("loopType", &T::loopType);
    type.Field("vibrato", &T::vibrato)
        .Field("elasticity", &T::elasticity)
        .Field("randomness", &T::randomness);
    type.Field("unscaledTime", &T::unscaledTime).Field("autoPlay", &T::autoPlay);
    type.Field("onComplete", &T::onComplete).Property("isPlaying", &T::IsPlaying);
    type.Operation("Play", &T::Play).Operation("Pause", &T::Pause).Operation("Restart", &T::Restart);
    type.Operation("Rewind", &T::Rewind).Operation("Kill", &T::Kill);
    type.Operation("CreateTween", &T::CreateTween).Operation("SetEndValue", &T::SetEndValue);
}

void TweenAnimation::WhenLoaded() {
    const Ref<SceneObject> object = target ? target : Owner();
    // Checked on loading, so that a property the object lacks is reported by name before a tween
    // is made.
    if (!property.channel.HolderOn(object)) throw Error("{} has no {}", object->Path(), property.name);
}

void TweenAnimation::WhenEnabled() {
    if (autoPlay) Restart();
}

void TweenAnimation::WhenDisabled() {
    if (autoPlay) tween.Pause();
}

void TweenAnimation::CreateTween() {
    const Channel& channel = property.channel;
    const Ref<Object> holder = channel.HolderOn(target ? target : Owner());
    // A `From` tween ends at the value that it found, and the new one must find that again.
    if (tween && restingValue && holder) channel.Set(*holder, *restingValue);
    // Puts the channel back where the old tween began, for the new one to start from. For `From`
    // that would show `value` again and undo the restoring above.
    if (mode != Mode::From) tween.Rewind();
    // A kept tween doesn't leave the list by completing, so the old one has to be killed.
    tween.Kill();

    restingValue = mode == Mode::From && holder ? std::optional(channel.Get(*holder)) : std::nullopt;
    tween = Tween(this, std::make_unique<ChannelMotion>(*this, holder), duration);
    // The shake is linear so that its jumps come at even times. An empty curve leaves the ease in
    // force, while one with keys replaces it, for a shake too.
    tween.SetEase(mode == Mode::Shake ? Ease::Linear : ease).SetEase(curve).SetDelay(delay);
    tween.SetLoops(loops, loopType).SetUnscaled(unscaledTime).SetKept();
    tween.OnComplete({this, [this] { onComplete.Raise(); }}).Pause();
    // A `From` tween jumps to `value` at once, even while paused or waiting out its delay. This
    // must come after the motion and `restingValue` have read the channel.
    if (restingValue) channel.Set(*holder, value.numbers);
}

const Tween& TweenAnimation::Made() {
    // True before the first use and again after `Kill`, so playing a killed tween starts a fresh
    // one.
    if (!tween) CreateTween();
    return tween;
}

void TweenAnimation::Play() {
    Made().Play();
}

void TweenAnimation::Pause() {
    tween.Pause();
}

void TweenAnimation::Restart() {
    Made().Restart();
}

void TweenAnimation::Rewind() {
    tween.Rewind();
}

void TweenAnimation::Kill() {
    tween.Kill();
}
