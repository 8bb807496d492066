/*
 * Keeps a table of windows by their type, and looks them up there to open or close them. Enabling
 * rebuilds the table, hides each window, tells the listeners, opens the initial window and sets
 * `isReady` last. Without an instance the lookups find nothing.
 */
#include "ui/windows/WindowManager.h"

namespace Plexmoor::UI {

PerRun<Event<>> WindowManager::onWindowsLoaded;
PerRun<bool> WindowManager::isReady;

void WindowManager::Describe(Type<WindowManager>& type) {
    type.Field("_initialWindow", &WindowManager::_initialWindow);
    type.Static("Open", [](const std::string& name) { Open(name); })
        .Static("Close", [](const std::string& name) { Close(name); });
    type.Static("CloseAllWindows", &WindowManager::CloseAllWindows);
}

void WindowManager::WhenEnabled() {
    windowsDictionary.clear();
    for (const Ref<WindowBase> window : FindAll<WindowBase>(Search::IncludeInactive)) {
        Guarded(window.Get(), [&] {
            // Hidden before `Initialize` activates it, so a window that was saved visible doesn't
            // flash up.
            window->CloseImmediate();
            window->Initialize();
        });
        // The first one found keeps the entry. A later one is hidden and initialized all the same,
        // but no lookup returns it.
        if (!windowsDictionary.TryAdd(&window->GetType(), window))
            Log::Warning("{} is a second window of its type, and is ignored", window->Path());
    }
    onWindowsLoaded->Raise();
    Open(_initialWindow);
    *isReady = true;
}

std::vector<Ref<WindowBase>> WindowManager::Windows() {
    // A copy, so the table may change while a caller goes through the result. Windows that are
    // gone are left out.
    std::vector<Ref<WindowBase>> windows;
    if (!Instance()) return windows;
    for (const auto& [type, window] : Instance()->windowsDictionary) {
        if (window) windows.push_back(window);
    }
    return windows;
}

Ref<WindowBase> WindowManager::GetWindow(const std::string& windowType) {
    for (const Ref<WindowBase> window : Windows()) {
        if (window->GetType().name == windowType) return window;
    }
    return {};
}

Ref<WindowBase> WindowManager::GetWindow(const TypeInfo& windowType) {
    // Matches the exact type: asking for a base class doesn't find a window derived from it.
    const Ref<WindowBase>* found = Instance() ? Instance()->windowsDictionary.Find(&windowType) : nullptr;
    return found ? *found : nullptr;
}

void WindowManager::CloseAllWindows() {
    for (const Ref<WindowBase> window : Windows()) window->Close();
}

Ref<WindowBase> WindowManager::Tell(Ref<WindowBase> window, void (WindowBase::*operation)()) {
    // An empty reference is passed through, so the caller can tell from the result whether there
    // was a window.
    if (window) (*window.*operation)();
    return window;
}

}  // namespace Plexmoor::UI
