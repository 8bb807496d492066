#pragma once

#include "scripting/variables/LocalVariables.h"

/// Copies the inventory's coins, which are not the game's money, into the local variable "CurrentCoins".
class SetVariabletoCurrency final : public Component {
public:
    Ref<Tessarin::LocalVariables> CurrencyVariable;

    static void Describe(Type<SetVariabletoCurrency>& type);

    void SetCoins();
    void WhenStarted() override { SetCoins(); }
};
