/*
 * Keeps the tweens in one list and moves them on frame by frame. The list owns each `Run`, while a
 * `Tween` has just a weak pointer to it and goes dead with it. Settings and controls pass through
 * `With`, which skips runs that are no longer alive. `Advance` steps the others: `Step` turns
 * elapsed time into a pass and a place within it, and `Show` eases that for the motion. Killing
 * sets a flag, and the entry leaves the list at the end of `Advance`.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Time.h"

struct Tween::Run {
    bool IsAlive() const { return !killed && target; }
    bool IsRunning() const { return IsAlive() && !completed; }

    void Step(Object& object, double delta);
    void Show(Object& object, float t) const;

    Ref<Object> target;
    std::unique_ptr<TweenMotion> motion;
    /// Since it was started, the delay included.
    double elapsed = 0;
    // Holds the speed instead, until the first step past the delay, if `speedBased` is set.
    float duration = 0;
    float delay = 0;
    int passes = 1;
    Ease ease = DefaultEase;
    bool yoyo = false;
    bool unscaled = false;
    bool speedBased = false;
    bool kept = false;
    // Stays set through a rewind, so that the start is read once and a speed is turned into a
    // duration once.
    bool begun = false;
    bool paused = false;
    bool completed = false;
    bool killed = false;

    /// What most tweens do without, kept apart so that a frame of many touches less memory.
    struct Extras {
        Curve curve;
        std::string id;
        Callback<> onUpdate;
        Callback<> onComplete;
    };
    Extras& EditExtras() { return *(extras ? extras : extras = std::make_unique<Extras>()); }
    bool HasId(const std::string& id) const { return extras && extras->id == id; }

    std::unique_ptr<Extras> extras;
};

namespace {

PerRun<std::vector<std::shared_ptr<Tween::Run>>> runs;

/// Frame lengths don't add up exactly: without this a tween of whole frames might take one more.
constexpr double Slack = 1e-5;

}  // namespace

void Tween::Run::Show(Object& object, float t) const {
    const bool byCurve = extras && !extras->curve.IsEmpty();
    // A curve wins over `ease`, whichever was set last.
    motion->Apply(object, byCurve ? extras->curve.Evaluate(t * extras->curve.Length()) : Eased(ease, t));
}

void Tween::Run::Step(Object& object, double delta) {
    elapsed += delta;
    const double time = elapsed - delay;
    if (time < -Slack) return;
    if (!begun) {
        begun = true;
        const float distance = motion->Begin(object);
        // A distance of 6 at a speed of 2 takes 3 seconds. A speed of zero gives a duration of
        // zero, which completes in this same step.
        if (speedBased) duration = duration > 0 ? distance / duration : 0;
    }

    const bool over = !(duration > 0) || (passes != Forever && time + Slack >= double{duration} * passes);
    // `time` may still be a hair below zero here, as `Slack` lets it through early.
    const double done = over ? 0 : std::max(time, 0.0) / duration;
    const int64_t pass = over ? std::max(passes, 1) - 1 : static_cast<int64_t>(done);
    // With a duration of 2 and a time of 2.5, `done` is 1.25: pass 1 at 0.25, which a yoyo shows
    // as 0.75. When over, the last pass is shown at its very end, so a yoyo of two passes finishes
    // on its start value.
    const float t = over ? 1 : static_cast<float>(done - static_cast<double>(pass));
    Show(object, yoyo && pass % 2 == 1 ? 1 - t : t);

    const double reached = elapsed;
    if (extras) extras->onUpdate();
    // A callback may have killed or rewound it.
    if (!over || killed || elapsed != reached) return;
    // Both flags are set before the callback, so that a kept tween can be restarted from inside it
    // without being marked completed afterwards.
    completed = true;
    killed = !kept;
    if (extras) extras->onComplete();
}

Tween::Tween(Ref<Object> target, std::unique_ptr<TweenMotion> motion, float seconds) {
    // Without a target the handle stays empty, and the chained settings then do nothing.
    if (!target) return;
    const auto& started = runs->emplace_back(std::make_shared<Run>());
    started->target = target;
    started->motion = std::move(motion);
    started->duration = seconds;
    run = started;
}

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the run in existence while `change` works on it.
    if (const auto held = run.lock(); held && held->IsAlive()) change(*held);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Run& r) { r.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    return curve.IsEmpty() ? *this : With([&](Run& r) { r.EditExtras().curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Run& r) { r.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    return With([&](Run& r) {
        // Any negative number means for ever, and 0 counts as a single pass.
        r.passes = passes < 0 ? Forever : std::max(passes, 1);
        r.yoyo = type == LoopType::Yoyo;
    });
}

Tween Tween::SetId(std::string id) const {
    return With([&](Run& r) { r.EditExtras().id = std::move(id); });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](Run& r) { r.unscaled = unscaled; });
}

Tween Tween::SetSpeedBased(bool speedBased) const {
    return With([&](Run& r) { r.speedBased = speedBased; });
}

Tween Tween::SetKept() const {
    return With([](Run& r) { r.kept = true; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](Run& r) { r.EditExtras().onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](Run& r) { r.EditExtras().onComplete = std::move(callback); });
}

Tween::operator bool() const {
    const auto held = run.lock();
    return held && held->IsAlive();
}

bool Tween::IsRunning() const {
    const auto held = run.lock();
    return held && held->IsRunning();
}

bool Tween::IsPlaying() const {
    return IsRunning() && !run.lock()->paused;
}

void Tween::Play() const {
    With([](Run& r) { r.paused = false; });
}

void Tween::Pause() const {
    With([](Run& r) { r.paused = true; });
}

void Tween::TogglePause() const {
    With([](Run& r) { r.paused = !r.paused; });
}

void Tween::Rewind() const {
    With([](Run& r) {
        r.elapsed = 0;
        r.completed = false;
        r.paused = true;
        // Before the first step there is no start value to show, and the target hasn't been moved
        // yet.
        if (r.begun) r.Show(*r.target, 0);
    });
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Kill() const {
    With([](Run& r) { r.killed = true; });
}

namespace Tweens {

void Kill(Ref<Object> target) {
    // The flag alone is set, and the list keeps its length, so a callback can call this while
    // `Advance` walks the list.
    for (const auto& run : *runs) run->killed |= run->target == target;
}

void KillById(const std::string& id) {
    for (const auto& run : *runs) run->killed |= run->HasId(id);
}

bool IsTweening(Ref<Object> target) {
    return std::ranges::any_of(*runs,
                               [&](const auto& run) { return run->target == target && run->IsRunning(); });
}

bool IsTweeningId(const std::string& id) {
    return std::ranges::any_of(*runs, [&](const auto& run) { return run->HasId(id) && run->IsRunning(); });
}

int Count() {
    return static_cast<int>(std::ranges::count_if(*runs, [](const auto& run) { return run->IsRunning(); }));
}

void Advance() {
    auto& all = *runs;
    const double scaledDelta = Time::Delta();
    bool anyGone = false;
    // Those that callbacks start on the way begin in the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        Tween::Run& run = *all[i];
        Object* target = run.killed ? nullptr : run.target.Get();
        if (target && !run.paused && !run.completed) {
            const double delta = run.unscaled ? Time::FrameLength : scaledDelta;
            // At a time scale of zero scaled tweens aren't stepped at all, so their update
            // callbacks are silent too. A step that `Guarded` reports as failed ends its tween.
            if (delta > 0 && !Guarded(target, [&] { run.Step(*target, delta); })) run.killed = true;
        }
        anyGone |= !target || run.killed;
    }
    if (anyGone) std::erase_if(all, [](const auto& run) { return !run->IsAlive(); });
}

}  // namespace Tweens
