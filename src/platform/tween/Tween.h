#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/tween/Curve.h"

/// `Yoyo` runs every second pass backwards.
DESCRIBED_ENUM(LoopType, Restart, Yoyo);

/// What a tween changes. Both are only called while the tween's target exists.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    /// Reads the start, once the delay is over. Gives the distance to go, for a tween that goes by speed.
    virtual float Begin(Object& target) = 0;
    /// `share` is eased, so it may lie outside 0 to 1.
    virtual void Apply(Object& target, float share) = 0;
};

/// Refers to a tween, or to none; `Tweens.h` starts them. Dropping it does not stop the tween, and everything
/// here does nothing once the tween is gone.
///
/// A tween moves once a frame, after the routines, and goes when it completes, is killed or loses its target.
/// It runs on while its target is inactive.
class Tween {
public:
    static constexpr int Forever = -1;
    static constexpr Ease DefaultEase = Ease::QuadOut;

    Tween() = default;
    /// Starts one. `target` is what `Tweens::Kill` knows it by.
    Tween(Ref<Object> target, std::unique_ptr<TweenMotion> motion, float seconds);

    // Settings, to be chained onto the call that starts it.

    Tween SetEase(Ease ease) const;
    /// The curve's whole length is spread over the tween. An empty one changes nothing.
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// `passes` counts the first one too.
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string id) const;
    /// Runs whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// What was given as its seconds is a speed, in units per second.
    Tween SetSpeedBased(bool speedBased = true) const;
    /// It stays when it completes, so that it can be restarted.
    Tween SetKept() const;
    /// After each step.
    Tween OnUpdate(Callback<> callback) const;
    /// The tween no longer counts as running by then.
    Tween OnComplete(Callback<> callback) const;

    /// It exists and has not completed; it may be paused.
    bool IsRunning() const;
    bool IsPlaying() const;
    /// It exists, as a kept one does after completing too.
    explicit operator bool() const;

    void Play() const;
    void Pause() const;
    void TogglePause() const;
    /// Back to its start, with its delay to come, and paused.
    void Rewind() const;
    void Restart() const;
    /// Ends it where it is, without its completion callback.
    void Kill() const;

    struct Run;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Run> run;
};

namespace Tweens {

/// Kills the tweens whose target is exactly this object, component or asset.
void Kill(Ref<Object> target);
void KillById(const std::string& id);
bool IsTweening(Ref<Object> target);
bool IsTweeningId(const std::string& id);

int Count();
/// The frame's step.
void Advance();

}  // namespace Tweens
