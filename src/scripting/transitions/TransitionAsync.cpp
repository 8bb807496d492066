/*
 * Scales a bar along x on each frame until the shared load operation is done.
 */
#include "scripting/transitions/TransitionAsync.h"

#include "platform/content/Type.h"

namespace Tessarin::Transitions {

void TransitionAsyncLoading::Describe(Type<TransitionAsyncLoading>& type) {
    type.Field("loadingBar", &TransitionAsyncLoading::loadingBar);
}

void TransitionAsyncLoading::Setup(std::shared_ptr<const LoadOperation> asyncOperation) {
    StartRoutine(ShowProgress(std::move(asyncOperation)));
}

// The operation is taken by value, as the coroutine outlives the `Setup` call.
Routine TransitionAsyncLoading::ShowProgress(std::shared_ptr<const LoadOperation> asyncOperation) {
    constexpr float ProgressWhenLoaded = 0.9f;
    while (!asyncOperation->isDone) {
        // A progress of 0.45 fills half the bar, and 0.9 or more fills it.
        loadingBar->SetLocalScale({Clamp01(asyncOperation->progress / ProgressWhenLoaded), 1, 1});
        co_yield NextFrame{};
    }
}

}  // namespace Tessarin::Transitions
