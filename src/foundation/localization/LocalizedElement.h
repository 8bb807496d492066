#pragma once

#include "foundation/localization/LocalizationData.h"
#include "scripting/variables/VariableProperty.h"

namespace UI {

/// Shows a tag's text on its object, and again whenever the language differs from the one last shown.
class LocalizedElement : public Component {
public:
    LocalizationTagId key;

    static void Describe(Type<LocalizedElement>& type);

    void UpdateLanguage();
    virtual void SetText(const std::string& text);

    void WhenStarted() override;
    void WhenEnabled() override;

private:
    bool mStarted = false;
    int mLanguage = 0;
};

/// Fills the text's "{0}" with a variable, as it is when the text is shown: it does not follow the variable.
class LocalizedElementFormat final : public LocalizedElement {
public:
    Tessarin::VariableProperty _targetVariableValue;

    static void Describe(Type<LocalizedElementFormat>& type);

    void SetText(const std::string& text) override;
};

}  // namespace UI
