#pragma once

#include "minigames/firefighter/FirefighterGame.h"
#include "platform/content/Type.h"
#include "platform/interface/controls/Slider.h"

namespace Game::Scripts::UI {

/// Shows the share of the fires that are out.
class ProgressBar : public Component {
public:
    Ref<Slider> slider;

    static void Describe(Type<ProgressBar>& type) { type.Field("slider", &ProgressBar::slider); }

    void EachFrame() override { slider->SetValue(Shown(*Firefighter::FirefighterGame::Instance())); }

protected:
    virtual float Shown(const Firefighter::FirefighterGame& game) const { return game.Progress(); }
};

/// Shows how near the fire is to winning.
class DamageBar final : public ProgressBar {
    float Shown(const Firefighter::FirefighterGame& game) const override { return game.DamagePercent(); }
};

}  // namespace Game::Scripts::UI
