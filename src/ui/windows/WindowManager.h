#pragma once

#include "foundation/kit/LazySingleton.h"
#include "platform/content/Type.h"
#include "platform/core/OrderedMap.h"
#include "ui/windows/WindowBase.h"

namespace Plexmoor::UI {

/// Knows one window of each concrete type in the scenes that were loaded when it was enabled. Asking for one
/// that it does not know does nothing, and gives none.
class WindowManager final : public Wendrel::LazySingleton<WindowManager> {
public:
    /// The name of the type of the window to open first.
    std::string _initialWindow = "WindowMainMenu";

    static void Describe(Type<WindowManager>& type);

    static Event<>& OnWindowsLoaded() { return *onWindowsLoaded; }
    /// From the first time that the windows were gathered, for the rest of the run.
    static bool IsReady() { return *isReady; }

    static Ref<WindowBase> GetWindow(const std::string& windowType);
    static Ref<WindowBase> GetWindow(const TypeInfo& windowType);
    static Ref<WindowBase> Open(const std::string& windowTypeName) {
        return Tell(GetWindow(windowTypeName), &WindowBase::Open);
    }
    static Ref<WindowBase> Close(const std::string& windowTypeName) {
        return Tell(GetWindow(windowTypeName), &WindowBase::Close);
    }
    static void CloseAllWindows();

    template <class T>
    static Ref<T> GetWindow() {
        return GetWindow(TypeOf<T>()).template As<T>();
    }
    template <class T>
    static Ref<T> Open() {
        return Tell(GetWindow<T>(), &WindowBase::Open).template As<T>();
    }
    template <class T>
    static Ref<T> Close() {
        return Tell(GetWindow<T>(), &WindowBase::Close).template As<T>();
    }

    void WhenEnabled() override;

private:
    static std::vector<Ref<WindowBase>> Windows();
    static Ref<WindowBase> Tell(Ref<WindowBase> window, void (WindowBase::*operation)());

    static PerRun<Event<>> onWindowsLoaded;
    static PerRun<bool> isReady;
    OrderedMap<const TypeInfo*, Ref<WindowBase>> windowsDictionary;
};

}  // namespace Plexmoor::UI
