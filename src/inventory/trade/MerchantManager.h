/*
 * Declares the stock book of all merchants, which is also a part of the saved game. Every question
 * about an amount and every purchase goes through one lookup, which creates the missing record, so
 * even reading an amount can add to what is saved.
 */
#pragma once

#include "inventory/trade/Merchant.h"
#include "scripting/core/Singleton.h"
#include "scripting/saves/IGameSave.h"

namespace Tessarin::Inventory {

/// Keeps what each merchant has left. Selling to one never adds to its stock.
class MerchantManager final : public Singleton<MerchantManager>, public IGameSave {
public:
    static constexpr int Unlimited = std::numeric_limits<int>::max();
    // Below any amount that can be asked for, so a purchase fails without a check of its own.
    static constexpr int NotSold = -1;

    struct MerchantData {
        static void Describe(Type<MerchantData>& type);
        static std::string GetKey(const std::string& merchantID, const std::string& itemID) {
            return merchantID + ":" + itemID;
        }

        std::string merchantID;
        std::string itemID;
        int remainingAmount = 0;
    };

    struct MerchantSaveData {
        static void Describe(Type<MerchantSaveData>& type);

        std::vector<MerchantData> warehouses;
    };

    // May return NotSold or Unlimited, so a caller that displays it has to handle both.
    int GetMerchantAmount(Ref<Merchant> merchant, Ref<Item> item) { return Stock(*merchant, *item); }
    bool BuyFromMerchant(Ref<Merchant> merchant, Ref<Item> item, int amount);
    bool SellToMerchant(Ref<Merchant> merchant, Ref<Item> item, int amount);

    std::string GetUniqueName() const override { return "merchant"; }
    const TypeInfo& GetSaveDataType() const override;
    AnyRecord GetSaveData() override;
    // Amounts are not set back here; the next lookup takes them from the merchant's wares again.
    void ResetData() override { wares.clear(); }
    void OnLoad(const AnyRecord& record) override;

private:
    void OnCreate() override;
    /// Recorded on first use; to use at once and never to store.
    int& Stock(const Merchant& merchant, const Item& item);

    OrderedMap<std::string, MerchantData> wares;
};

}  // namespace Tessarin::Inventory
