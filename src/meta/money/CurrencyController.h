#pragma once

#include "foundation/kit/LazySingleton.h"

namespace Assets::Scripts::Curency {

/// The player's money, which lives only in the preferences and stays between 0 and the largest int.
class CurrencyController final : public Wendrel::LazySingleton<CurrencyController> {
public:
    /// Hears the money after each change.
    Event<int> OnCurrencyChanged;
    float currencyToSizeRatio = 0.05f;
    /// The money that one flying coin stands for.
    int visualCoinValue = 100;
    int maxVisualCoinsQty = 15;
    int defaultCoins = 1000;
    /// Added since `OnGameStarted`.
    int LastMatchMoney = 0;

    static void Describe(Type<CurrencyController>& type);

    int CurrentMoney() const;
    void SetCurrentMoney(int money);
    /// All that was ever added.
    int TotalRevenue() const;
    void SetTotalRevenue(int revenue);

    /// The flag has no effect.
    void Add(int cash, bool multiplier = false);
    /// A multiplier below 1 counts as 1; the result is rounded up.
    void Add(int cash, float multiplier);
    /// False, and nothing changes, if the money is short.
    bool Substract(int cash);

    void OnGameStarted() { LastMatchMoney = 0; }
    void TriggerCurrencyChangedEvent() const { OnCurrencyChanged.Raise(CurrentMoney()); }

    static int GetCoinsFromSize(float size) { return FloorToInt(size / 20); }
    int GetVisualCoinsQty(int coinsAmount) const;

    /// Throws coins in the world, or on the screen, and adds the money.
    void EmitCoins(Vec3 position, int coinsAmount);
    void EmitCoins(Vec2 position, int coinsAmount);
    /// Only the particles; nothing if there is no such pool.
    static void EmitCoinsWithParticle(Vec3 position, int coinsAmount, const std::string& particleName);
};

}  // namespace Assets::Scripts::Curency

using Assets::Scripts::Curency::CurrencyController;
