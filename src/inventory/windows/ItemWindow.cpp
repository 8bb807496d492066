#include "inventory/windows/ItemWindow.h"

#include "scripting/interface/EventSystemManager.h"
#include "scripting/services/TimeManager.h"

namespace Tessarin::Inventory {

void ItemWindow::Create(Ref<SceneObject> preferred, const std::string& defaultPath) {
    EventSystemManager::Wakeup();
    if (!DatabaseInventory::Load()) return Log::Error("No inventory database found");
    CopyOf(preferred ? preferred : Resources::Load<SceneObject>(defaultPath), Vec3(0), Quat());
}

void ItemWindow::WhenCreated() {
    if (Owner()->Children().empty()) return;
    root = Owner()->Child(0);
    animator = root->Get<Animator>();
}

void ItemWindow::WhenDestroyed() {
    // Going with its scene, it must not leave the next one paused.
    if (isOpen && !Application::IsQuitting()) SetPaused(false);
}

bool ItemWindow::Show() {
    if (!root) {
        Log::Error("Unable to find {}", rootName);
        return false;
    }
    SetPaused(true);
    ChangeState(true);
    // A listener may have closed it again.
    return isOpen;
}

void ItemWindow::Close() {
    if (!isOpen) return;
    SetPaused(false);
    StopListening();
    ChangeState(false);
}

void ItemWindow::ChangeState(bool open) {
    isOpen = open;
    if (!animator) return root->SetActive(open);
    animator->SetBool("State", open);
    Announce(open);
}

void ItemWindow::SetPaused(bool paused) const {
    if (DatabaseInventory::Settings().pauseTimeOnUI)
        TimeManager::Instance()->SetTimeScale(paused ? 0 : 1, timeLayer);
}

}  // namespace Tessarin::Inventory
