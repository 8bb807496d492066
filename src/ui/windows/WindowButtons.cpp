/*
 * Two components through which bound events open and close a window named in a field. They hold no
 * reference to the window and hand the name to `WindowManager` at each call, so a changed name
 * counts from the next call on.
 */
#include "platform/content/TypeRegistry.h"
#include "ui/Families.h"
#include "ui/windows/WindowManager.h"

namespace {

using Plexmoor::UI::WindowManager;

/// Lets a bound event open or close a window that is named here.
class WindowUtils final : public Component {
public:
    std::string windowName;

    static void Describe(Type<WindowUtils>& type) {
        // The static operation beside the field ignores the name, and goes to all the windows that
        // the manager knows.
        type.Field("windowName", &WindowUtils::windowName)
            .Static("CloseAllWindows", &WindowManager::CloseAllWindows);
        type.Operation("Open", &WindowUtils::Open).Operation("Close", &WindowUtils::Close);
    }

    void Open() const { WindowManager::Open(windowName); }
    void Close() const { WindowManager::Close(windowName); }
};

// Works as `WindowUtils` does, under other field and operation names, but can't close all windows.
class WindowButtonAction final : public Component {
public:
    std::string windowTypeName;

    static void Describe(Type<WindowButtonAction>& type) {
        type.Field("windowTypeName", &WindowButtonAction::windowTypeName);
        type.Operation("OpenWindow", &WindowButtonAction::OpenWindow)
            .Operation("CloseWindow", &WindowButtonAction::CloseWindow);
    }

    void OpenWindow() const { WindowManager::Open(windowTypeName); }
    void CloseWindow() const { WindowManager::Close(windowTypeName); }
};

}  // namespace

// The types are in an unnamed namespace, so other code gets at them through this registration.
void RegisterWindowButtons(TypeRegistry& types) {
    types.Add<WindowUtils>("WindowUtils");
    types.Add<WindowButtonAction>("WindowButtonAction");
}
