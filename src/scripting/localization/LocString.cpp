/*
 * Turns a LocString into the text to show. GetText asks the database for the wording in the
 * manager's current language, and PostProcessContent then resolves escapes and applies the chosen
 * letter case.
 */
#include "scripting/localization/LocString.h"

#include "platform/text/Culture.h"
#include "platform/text/Strings.h"
#include "scripting/localization/LocalizationManager.h"

namespace Tessarin::Localization {
namespace {

// One database serves each LocString; GetText loads it when a text that isn't empty is first asked
// for.
PerRun<Ref<DatabaseLocalization>> LOCAL_DATABASE;

}  // namespace

void LocString::Describe(Type<LocString>& type) {
    type.Field("content", &LocString::content).Field("postProcess", &LocString::postProcess);
    type.Field("translationID", &LocString::translationID);
    type.ShortForm([](LocString& text, const Node& node, Reader&) {
        // A bare scalar sets just the content and leaves translationID at its value, by default 0,
        // so such a text is not translated.
        if (node.IsScalar()) text.content = node.text;
        return node.IsScalar();
    });
}

std::string LocString::GetText() const {
    if (content.empty()) return {};
    Ref<DatabaseLocalization>& database = *LOCAL_DATABASE;
    if (!database) database = DatabaseLocalization::Load();
    // Without a manager the language is Unknown, and the database gives back the content
    // unchanged.
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    return PostProcessContent(
        database->GetText(*this, manager ? manager->GetCurrentLanguage() : LanguageId::Unknown));
}

std::string LocString::PostProcessContent(std::string_view text) const {
    // Escapes go first, because a change of case would spoil them: with AllUppercase, a written \n
    // would become \N and no longer match. Done in this order, a\nb gives A and B on two lines.
    std::string plain = Replace(Replace(text, "\\n", "\n"), "\\\"", "\"");
    const Culture& culture = Culture::Invariant();
    switch (postProcess) {
        case PostProcess::FirstUppercase: return culture.FirstLetterToUpper(plain);
        case PostProcess::TitleCase: return culture.ToTitleCase(plain);
        case PostProcess::AllUppercase: return culture.ToUpper(plain);
        case PostProcess::AllLowercase: return culture.ToLower(plain);
        default: return plain;
    }
}

}  // namespace Tessarin::Localization
