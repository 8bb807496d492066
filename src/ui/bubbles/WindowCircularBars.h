#pragma once

#include <queue>

#include "ui/bubbles/UI_BarController.h"
#include "ui/windows/WindowBase.h"

namespace Plexmoor::UI {

/// Lends out progress bubbles, which come back by themselves.
class WindowCircularBars final : public WindowBase {
public:
    /// How many are made in advance.
    int minCircleBarQty = 2;
    Ref<UI_BarController> circle;

    static void Describe(Type<WindowCircularBars>& type);

    void Initialize() override;
    void PopulatePool();
    void AddCircularBar(CircularBarData data);

private:
    void MakeBubble();

    std::queue<Ref<UI_BarController>> _barControllersQueue;
};

}  // namespace Plexmoor::UI
