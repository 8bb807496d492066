/*
 * Draws the weight label and registers the fields of both labels.
 */
#include "inventory/widgets/Labels.h"

#include "platform/text/Format.h"

namespace Tessarin::Inventory {

void CurrencyUI::Describe(Type<CurrencyUI>& type) {
    type.Field("text", &CurrencyUI::text);
}

void WeightUI::Describe(Type<WeightUI>& type) {
    type.Field("text", &WeightUI::text).Field("format", &WeightUI::format);
}

void WeightUI::UpdateUI() {
    // The format's first placeholder takes the carried weight, its second the limit.
    ShowText(text, Format(format, InventoryManager::Instance()->GetCurrentWeight(),
                          InventoryManager::WeightLimit()));
}

}  // namespace Tessarin::Inventory
