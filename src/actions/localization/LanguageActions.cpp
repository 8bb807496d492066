/*
 * Supplies two instant actions that switch the language through LocalizationManager, the second of
 * which logs the available cultures first and then runs the first one's code.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/text/Culture.h"
#include "scripting/lists/IAction.h"
#include "scripting/localization/LocalizationManager.h"

namespace Tessarin::Localization {
namespace {

class ActionChangeLanguage : public InstantAction {
public:
    // Handed on as it stands, Unknown included, if no language was chosen.
    LanguageId language = LanguageId::Unknown;

    static void Describe(Type<ActionChangeLanguage>& type) {
        type.Field("language", &ActionChangeLanguage::language);
    }

    void Run(Ref<SceneObject>) override { LocalizationManager::Instance()->ChangeLanguage(language); }
};

/// Despite its name it takes its own `language`, not the device's, after listing the cultures in the log.
class ActionChangeLanguageToSystemLanguage final : public ActionChangeLanguage {
public:
    void Run(Ref<SceneObject> target) override {
        std::string list;
        for (const Culture& culture : Culture::All())
            list += fmt::format("{0}  {1}\n", culture.EnglishName(), culture.Id());
        // The list is passed as an argument, not as the format string, so a brace in a culture
        // name cannot be read as a placeholder.
        Log::Info("{}", list);
        ActionChangeLanguage::Run(target);
    }
};

}  // namespace
}  // namespace Tessarin::Localization

void Tessarin::Core::RegisterLanguageActions(TypeRegistry& types) {
    using namespace Localization;
    types.Add<ActionChangeLanguage, IAction>("ActionChangeLanguage");
    // Names ActionChangeLanguage as its base because it has no Describe of its own; `language` is
    // described there.
    types.Add<ActionChangeLanguageToSystemLanguage, ActionChangeLanguage>(
        "ActionChangeLanguageToSystemLanguage");
}
