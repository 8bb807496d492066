/*
 * Keeps the money and the total revenue as two ints in the preferences, and reads them there each
 * time instead of caching them. Add and Substract change the money and then raise the event; the
 * setters are silent, so whoever uses them directly has to call TriggerCurrencyChangedEvent.
 * EmitCoins shows particles and then pays through Add, so its coins count as revenue too.
 */
#include "meta/money/CurrencyController.h"

#include "foundation/Constants.h"
#include "foundation/kit/ObjectPooler.h"
#include "platform/content/Type.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/storage/Preferences.h"

namespace Assets::Scripts::Curency {

namespace {

int Sum(int a, double b) {
    // As b is a double, the sum is exact for any two ints and cannot overflow before it is cut
    // back to an int.
    return TruncateToInt(a + b);
}

}  // namespace

void CurrencyController::Describe(Type<CurrencyController>& type) {
    using C = CurrencyController;
    type.Field("currencyToSizeRatio", &C::currencyToSizeRatio).Field("visualCoinValue", &C::visualCoinValue);
    type.Field("maxVisualCoinsQty", &C::maxVisualCoinsQty)
        .Field("defaultCoins", &C::defaultCoins)
        .Field("LastMatchMoney", &C::LastMatchMoney);
    type.Property("CurrentMoney", &C::CurrentMoney, &C::SetCurrentMoney)
        .Property("TotalRevenue", &C::TotalRevenue, &C::SetTotalRevenue);
    // Add is overloaded, so a lambda picks the form without a multiplier.
    type.Operation("Add", [](C& money, int cash) { money.Add(cash); }).Operation("Substract", &C::Substract);
    type.Operation("OnGameStarted", &C::OnGameStarted)
        .Operation("TriggerCurrencyChangedEvent", &C::TriggerCurrencyChangedEvent);
    type.Operation("EmitCoins",
                   [](C& money, Vec3 position, int amount) { money.EmitCoins(position, amount); });
    type.Operation("EmitCoins",
                   [](C& money, Vec2 position, int amount) { money.EmitCoins(position, amount); });
    type.Static("EmitCoinsWithParticle", &C::EmitCoinsWithParticle);
}

int CurrencyController::CurrentMoney() const {
    // The default holds until an amount is first saved, and a negative one reads as 0.
    return std::max(Preferences::GetInt(Constants::UserKeys::moneyKey, defaultCoins), 0);
}

void CurrencyController::SetCurrentMoney(int money) {
    Preferences::SetInt(Constants::UserKeys::moneyKey, std::max(money, 0));
}

int CurrencyController::TotalRevenue() const {
    return Preferences::GetInt(Constants::UserKeys::TotalRevenue);
}

void CurrencyController::SetTotalRevenue(int revenue) {
    Preferences::SetInt(Constants::UserKeys::TotalRevenue, std::max(revenue, 0));
}

void CurrencyController::Add(int cash, bool) {
    SetCurrentMoney(Sum(CurrentMoney(), cash));
    SetTotalRevenue(Sum(TotalRevenue(), cash));
    LastMatchMoney = Sum(LastMatchMoney, cash);
    // Raised last, so that listeners who ask for the revenue or the match money find them up to
    // date.
    TriggerCurrencyChangedEvent();
}

void CurrencyController::Add(int cash, float multiplier) {
    // 101 at 1.5 is 151.5 and adds 152; at 0.5 it adds 101.
    Add(CeilToInt(std::max(1.0f, multiplier) * static_cast<float>(cash)));
}

bool CurrencyController::Substract(int cash) {
    // Without this check the setter would clamp a shortfall to 0, and the purchase would go
    // through.
    if (CurrentMoney() < cash) return false;
    // Negated as a double, because the lowest int has no positive counterpart.
    SetCurrentMoney(Sum(CurrentMoney(), -static_cast<double>(cash)));
    TriggerCurrencyChangedEvent();
    return true;
}

int CurrencyController::GetVisualCoinsQty(int coinsAmount) const {
    // At 100 a coin, 250 shows 2 coins, and 5000 shows 15 instead of 50. Less than 100 shows none,
    // though EmitCoins still adds the money.
    return visualCoinValue <= 0 ? 0 : std::min(coinsAmount / visualCoinValue, maxVisualCoinsQty);
}

void CurrencyController::EmitCoins(Vec3 position, int coinsAmount) {
    EmitCoinsWithParticle(position, GetVisualCoinsQty(coinsAmount), "CoinsParticles");
    Add(coinsAmount);
}

void CurrencyController::EmitCoins(Vec2 position, int coinsAmount) {
    EmitCoinsWithParticle({position, 0}, GetVisualCoinsQty(coinsAmount), "CoinsParticlesUI");
    Add(coinsAmount);
}

void CurrencyController::EmitCoinsWithParticle(Vec3 position, int coinsAmount,
                                               const std::string& particleName) {
    const auto pools = Wendrel::ObjectPooler::Instance();
    // The pooler, the object or its effect may be missing; the burst is then skipped.
    const Ref<SceneObject> burst = pools ? pools->GetPooledObject(particleName, position) : nullptr;
    if (const auto effect = burst ? burst->GetInChildren<ParticleEffect>() : nullptr)
        effect->Emit(coinsAmount);
}

}  // namespace Assets::Scripts::Curency
