/*
 * Makes a button open the shop for as long as the component is enabled, by attaching the click in
 * WhenEnabled and detaching it in WhenDisabled.
 */
#pragma once

#include "foundation/utils/InterfaceExtensions.h"
#include "meta/shop/WindowShop.h"
#include "ui/windows/WindowManager.h"

class ButtonOpenShopUI final : public Component {
public:
    /// The one beside it, unless content names another.
    Ref<Button> _button;

    static void Describe(Type<ButtonOpenShopUI>& type) {
        type.Field("_button", &ButtonOpenShopUI::_button)
            .Operation("OpenWindow", &ButtonOpenShopUI::OpenWindow);
    }

    void OpenWindow() { Plexmoor::UI::WindowManager::Open<Plexmoor::UI::WindowShop>(); }

    void WhenLoaded() override {
        if (!_button) _button = Owner()->Get<Button>();
    }
    void WhenEnabled() override {
        Utils::Extensions::SetButtonAction(_button, {this, &ButtonOpenShopUI::OpenWindow});
    }
    void WhenDisabled() override {
        // Object and method must be the same pair that WhenEnabled attached, or the click would
        // stay connected.
        if (_button) _button->onClick.Remove(this, &ButtonOpenShopUI::OpenWindow);
    }
};
