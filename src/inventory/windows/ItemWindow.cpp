#include "inventory/windows/ItemWindow.h"

#include "inventory/widgets/DropTargets.h"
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
    // Under an animated panel they stay enabled while it is closed, and may have missed a load.
    for (const auto display : root->GetAllInChildren<InventoryDisplay>()) display->Refresh();
    for (const auto slot : root->GetAllInChildren<HotbarUI>()) slot->Refresh();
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
