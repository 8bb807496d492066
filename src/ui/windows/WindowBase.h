#pragma once

#include "platform/core/SceneObject.h"
#include "platform/interface/CanvasGroup.h"

namespace Plexmoor::UI {

class IWindow {
public:
    virtual void Initialize() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void CloseImmediate() = 0;
    /// Runs once, when the window has next finished opening or closing.
    virtual void SetOnComplete(Callback<> onComplete) = 0;

protected:
    ~IWindow() = default;
};

/// A panel that stays active, and is shown and hidden through a canvas group.
class WindowBase : public Component, public IWindow {
public:
    /// The one beside it, unless content names another.
    Ref<CanvasGroup> canvasGroup;

    static void Describe(Type<WindowBase>& type);

    bool IsOpen() const;

    void Initialize() override { Owner()->SetActive(true); }
    void Open() override;
    void CloseImmediate() override;
    void Close() override;
    void SetOnComplete(Callback<> onComplete) final { OnComplete = std::move(onComplete); }

    void WhenLoaded() override;

protected:
    /// After `Close`, but not after `CloseImmediate`.
    virtual void Closed() {}

private:
    // Cleared before it runs, so that a callback which it sets itself is kept for the next time.
    void Complete() { std::exchange(OnComplete, {})(); }

    Callback<> OnComplete;
};

}  // namespace Plexmoor::UI
