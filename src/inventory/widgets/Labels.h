/*
 * Declares two text labels that redraw on inventory events through their common base, which
 * handles subscribing.
 */
#pragma once

#include "inventory/widgets/ItemView.h"

namespace Tessarin::Inventory {

/// Shows the coins.
class CurrencyUI final : public InventoryDisplay {
public:
    Ref<Text> text;

    static void Describe(Type<CurrencyUI>& type);

private:
    // Coins have an event of their own; with the base's choice the label would follow changes to
    // the items instead.
    Event<>& Change(InventoryManager& inventory) const override {
        return inventory.eventChangePlayerCurrency;
    }
    void UpdateUI() override { ShowNumber(text, InventoryManager::Instance()->GetCurrency()); }
};

/// Shows the carried weight and its limit.
class WeightUI final : public InventoryDisplay {
public:
    Ref<Text> text;
    std::string format = "{0} / {1}";

    static void Describe(Type<WeightUI>& type);

private:
    void UpdateUI() override;
};

}  // namespace Tessarin::Inventory
