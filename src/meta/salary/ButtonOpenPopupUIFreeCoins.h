#pragma once

#include "platform/interface/controls/Button.h"

namespace Game::Scripts::UI {

/// Offers a share of the weekly salary for a video.
class ButtonOpenPopupUIFreeCoins final : public Component {
public:
    /// The one beside it, unless content names another.
    Ref<Button> _button;
    float _percentOfSalary = 0.3f;
    /// Where content starts the cooldown.
    Event<> onRewarded;

    static void Describe(Type<ButtonOpenPopupUIFreeCoins>& type);

    void OpenPopup();

    void WhenCreated() override;
};

}  // namespace Game::Scripts::UI
