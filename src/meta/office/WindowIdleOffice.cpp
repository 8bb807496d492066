/*
 * Writes the office's figures into its texts and wires the buy button to the action it is given.
 * It keeps no figures of its own, so the caller has to repopulate it after each change.
 */
#include "meta/office/WindowIdleOffice.h"

#include "foundation/utils/StringExtensions.h"
#include "platform/content/Type.h"
#include "platform/text/Format.h"

namespace Plexmoor::UI {

void WindowIdleOffice::Describe(Type<WindowIdleOffice>& type) {
    using W = WindowIdleOffice;
    type.Base<WindowBase>().Field("_unitAmmount", &W::_unitAmmount);
    type.Field("_incomePerWeek", &W::_incomePerWeek).Field("_purchaseCost", &W::_purchaseCost);
    type.Field("_incomeTag", &W::_incomeTag).Field("_freeTag", &W::_freeTag);
    type.Field("_buttonAdd", &W::_buttonAdd);
}

void WindowIdleOffice::Init(Callback<> buyAction) const {
    // Cleared first, so that a repeated Init does not make one click buy twice.
    _buttonAdd->onClick.RemoveAllListeners();
    _buttonAdd->onClick.Add(std::move(buyAction));
}

void WindowIdleOffice::RepopulateTexts(int units, int incomePerWeek, int purchaseCost) const {
    using namespace Utils::StringExtensions;
    _unitAmmount->text = std::to_string(units);
    // The localized text is itself the format pattern, and the shortened number is its argument.
    _incomePerWeek->text = Format(_incomeTag.LocalizedText(), FormatNumberOver10K(incomePerWeek));
    // A cost of 0 shows the text for free instead of a number.
    _purchaseCost->text = purchaseCost == 0 ? _freeTag.LocalizedText() : FormatNumber(purchaseCost);
}

}  // namespace Plexmoor::UI
