/*
 * Takes the coin count from the InventoryManager at start and at each call of SetCoins; in
 * between, the variable keeps its last value.
 */
#include "inventory/SetVariabletoCurrency.h"

#include "inventory/InventoryManager.h"
#include "scripting/variables/VariablesManager.h"

void SetVariabletoCurrency::Describe(Type<SetVariabletoCurrency>& type) {
    type.Field("CurrencyVariable", &SetVariabletoCurrency::CurrencyVariable);
    type.Operation("SetCoins", &SetVariabletoCurrency::SetCoins);
}

void SetVariabletoCurrency::SetCoins() {
    const int coins = Tessarin::Inventory::InventoryManager::Instance()->GetCurrency();
    // CurrencyVariable must be set, as its owner is where the value goes.
    Tessarin::VariablesManager::SetLocal(CurrencyVariable->Owner(), "CurrentCoins",
                                         static_cast<float>(coins));
}
