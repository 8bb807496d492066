/*
 * Runs each transition as a coroutine: a copied cover plays its show animation, the load or the
 * cut happens behind it, then it plays its hide animation and is destroyed. Both forms of
 * `StartTransition` clear the previous transition through `ReplaceCover` first, and both routines
 * end in `Uncover`. Covers live under the container that `OnCreate` sets up.
 */
#include "scripting/transitions/TransitionsManager.h"

#include "platform/animation/Animator.h"
#include "platform/content/Content.h"
#include "platform/content/Copy.h"
#include "platform/core/Time.h"
#include "scripting/transitions/TransitionAsync.h"

namespace Tessarin::Transitions {
namespace {

/// A cover's clips are written one second long. False if it has no animator.
bool Animate(Ref<SceneObject> cover, int trigger, float duration) {
    const Ref<Animator> animator = cover ? cover->GetInChildren<Animator>() : nullptr;
    if (!animator) return false;
    // A duration of 0.5 plays the one-second clip at speed 2. A duration shorter than the frame is
    // raised to the frame's length, which bounds the speed.
    animator->speed = 1 / std::max(duration, Time::UnscaledDelta());
    animator->SetTrigger(trigger);
    return true;
}

}  // namespace

const int TransitionsManager::ANIMATOR_TRIGGER_SHOW = Animator::StringToHash("Show");
const int TransitionsManager::ANIMATOR_TRIGGER_HIDE = Animator::StringToHash("Hide");

void TransitionsManager::OnCreate() {
    // Only the first child of the copied canvas is kept as the container, so the asset needs at
    // least one child.
    container = CopyOf(Resources::Load<SceneObject>(CANVAS_ASSET_PATH), Owner())->Child(0);
}

Ref<SceneObject> TransitionsManager::StartTransition(Ref<SceneObject> template_, const std::string& scene,
                                                     LoadMode mode, float duration, Callback<> completed) {
    const Ref<SceneObject> cover = ReplaceCover(template_);
    StartRoutine(LoadScene(cover, scene, mode, duration, std::move(completed)));
    return cover;
}

Ref<SceneObject> TransitionsManager::StartTransition(Ref<SceneObject> template_, Callback<> cut,
                                                     float duration) {
    const Ref<SceneObject> cover = ReplaceCover(template_);
    StartRoutine(Cut(cover, duration, std::move(cut)));
    return cover;
}

void TransitionsManager::CleanContainer() {
    if (!container) return;
    const std::vector<Ref<SceneObject>> covers = container->Children();
    for (auto cover = covers.rbegin(); cover != covers.rend(); ++cover) {
        (*cover)->SetActive(false);
        Destroy(*cover);
    }
}

Ref<SceneObject> TransitionsManager::ReplaceCover(Ref<SceneObject> template_) {
    // The old routine has to stop before the new cover exists, or its own `Uncover` would later
    // destroy that cover.
    StopAllRoutines();
    CleanContainer();
    return CopyOf(template_, container);
}

// The scene name and the callback are taken by value, as the routine runs on after
// `StartTransition` has returned.
Routine TransitionsManager::LoadScene(Ref<SceneObject> cover, std::string scene, LoadMode mode,
                                      float duration, Callback<> completed) {
    Animate(cover, ANIMATOR_TRIGGER_SHOW, duration);
    co_yield WaitSeconds{duration};

    // This component on the cover's root decides how the scene loads: with it over several frames,
    // without it in one call.
    const Ref<TransitionAsyncBase> follower = cover ? cover->Get<TransitionAsyncBase>() : nullptr;
    if (!follower) {
        Scenes::Load(scene, mode);
    } else if (const auto operation = Scenes::LoadAsync(scene, mode)) {
        follower->Setup(operation);
        while (!operation->isDone) co_yield NextFrame{};
    }
    co_yield NextFrame{};

    // Guarded, or an error in it would leave the screen covered for good.
    Guarded(completed.Owner().Get(), completed);
    co_yield Uncover(cover, duration);
}

Routine TransitionsManager::Cut(Ref<SceneObject> cover, float duration, Callback<> cut) {
    constexpr float Margin = 0.1f;
    Animate(cover, ANIMATOR_TRIGGER_SHOW, duration);
    co_yield WaitSeconds{duration + Margin};
    Guarded(cut.Owner().Get(), cut);
    co_yield Uncover(cover, duration);
}

Routine TransitionsManager::Uncover(Ref<SceneObject> cover, float duration) {
    // A cover that is gone or has no animator has nothing to play, so it is cleared without a
    // wait.
    if (Animate(cover, ANIMATOR_TRIGGER_HIDE, duration)) co_yield WaitSeconds{duration};
    CleanContainer();
}

}  // namespace Tessarin::Transitions
