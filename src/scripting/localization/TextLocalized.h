#pragma once

#include "platform/interface/graphics/Text.h"
#include "scripting/localization/LocString.h"

namespace Tessarin::Localization {

/// A text that shows a `LocString` in the current language, and follows each change of language.
class TextLocalized : public Text {
public:
    static void Describe(Type<TextLocalized>& type);

    void ChangeKey(const std::string& textKey);
    /// An empty `locString` leaves the text as it is.
    void UpdateText();

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override { StopFollowing(); }
    void WhenDestroyed() override { StopFollowing(); }
    void WhenQuitting() override { exitingApplication = true; }

    LocString locString{"My Text..."};
    bool exitingApplication = false;

private:
    /// Drops one of its subscriptions: it has one from its creation and one more while it is enabled.
    void StopFollowing();
};

/// One `Text` serves for plain and styled texts alike.
class StyledTextLocalized final : public TextLocalized {};

}  // namespace Tessarin::Localization
