#pragma once

#include "platform/core/Component.h"
#include "scripting/localization/LocString.h"

namespace Tessarin::Localization {

/// Keeps the `Text` of its object showing a `LocString` in the current language. It adds one if there is
/// none.
class TextLocalized : public Component {
public:
    static void Describe(Type<TextLocalized>& type);

    void ChangeKey(const std::string& textKey);
    /// An empty `locString` leaves the text as it is.
    void UpdateText();

    void WhenCreated() override;
    void WhenEnabled() override { UpdateText(); }

    LocString locString{"My Text..."};
};

/// One `Text` serves for plain and styled texts alike.
class StyledTextLocalized final : public TextLocalized {};

}  // namespace Tessarin::Localization
