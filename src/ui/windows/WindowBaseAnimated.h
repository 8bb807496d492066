#pragma once

#include "platform/core/Maths.h"
#include "ui/windows/WindowBase.h"

/// A window whose panel scales in and out.
class WindowBaseAnimated : public Plexmoor::UI::WindowBase {
public:
    Ref<SceneObject> windowPanel;

    static void Describe(Type<WindowBaseAnimated>& type);

    /// Does nothing while it can still be seen, even if it is closing.
    void Open() override;
    void Close() override;

protected:
    void Closed() override { windowPanel->SetLocalScale(Vec3(1)); }
    virtual void OpenEnded() { WindowBase::Open(); }

private:
    void ScalePanel(float from, float to, float seconds, Callback<> done);
};
