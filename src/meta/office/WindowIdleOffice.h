#pragma once

#include "foundation/localization/LocalizationData.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/graphics/Text.h"
#include "ui/windows/WindowBase.h"

namespace Plexmoor::UI {

/// Shows what the office earns and what its next purchase costs. The office fills it in.
class WindowIdleOffice final : public WindowBase {
public:
    Ref<Text> _unitAmmount;
    Ref<Text> _incomePerWeek;
    Ref<Text> _purchaseCost;
    LocalizationTagId _incomeTag;
    LocalizationTagId _freeTag;
    Ref<Button> _buttonAdd;

    static void Describe(Type<WindowIdleOffice>& type);

    void Init(Callback<> buyAction) const;
    void RepopulateTexts(int units, int incomePerWeek, int purchaseCost) const;
};

}  // namespace Plexmoor::UI
