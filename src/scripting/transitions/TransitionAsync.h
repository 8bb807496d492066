#pragma once

#include "platform/core/Scenes.h"

namespace Tessarin::Transitions {

/// On a cover's root, it has the scene loaded over several frames and is told of that load.
class TransitionAsyncBase : public Component {
public:
    virtual void Setup(std::shared_ptr<const LoadOperation> /*asyncOperation*/) {}

protected:
    TransitionAsyncBase() = default;
};

/// Shows the load's progress as the horizontal scale of a bar.
class TransitionAsyncLoading final : public TransitionAsyncBase {
public:
    static void Describe(Type<TransitionAsyncLoading>& type);

    void Setup(std::shared_ptr<const LoadOperation> asyncOperation) override;

    Ref<SceneObject> loadingBar;

private:
    Routine ShowProgress(std::shared_ptr<const LoadOperation> asyncOperation);
};

}  // namespace Tessarin::Transitions
