#pragma once

#include "inventory/InventoryManager.h"
#include "platform/animation/Animator.h"

namespace Tessarin::Inventory {

/// What the three windows share. The first child is the panel: with an animator it follows the parameter
/// "State" and the change is announced; without one it is just shown and hidden.
class ItemWindow : public Component {
public:
    bool IsOpen() const { return isOpen; }
    void Close();

    void WhenCreated() override;
    void WhenDestroyed() override;

protected:
    /// Each window pauses on a time layer of its own. `rootName` is for messages.
    ItemWindow(int timeLayer, std::string_view rootName) : timeLayer(timeLayer), rootName(rootName) {}

    /// Copies `preferred`, or else the resource.
    static void Create(Ref<SceneObject> preferred, const std::string& defaultPath);
    /// False if there is no panel to show.
    bool Show();

private:
    virtual void Announce(bool open) = 0;
    virtual void StopListening() {}

    void ChangeState(bool open);
    void SetPaused(bool paused) const;

    int timeLayer;
    std::string_view rootName;
    Ref<SceneObject> root;
    Ref<Animator> animator;
    bool isOpen = false;
};

/// A window of which there is one at a time: the last created.
template <class T>
class SingleItemWindow : public ItemWindow {
public:
    static Ref<T> Instance() { return *instance; }

    void WhenCreated() override {
        *instance = static_cast<T*>(this);
        ItemWindow::WhenCreated();
    }

protected:
    using ItemWindow::ItemWindow;

    static bool IsInstanceOpen() { return *instance && (*instance)->IsOpen(); }
    static void CloseInstance() {
        if (*instance) (*instance)->Close();
    }

private:
    static inline PerRun<Ref<T>> instance;
};

}  // namespace Tessarin::Inventory
