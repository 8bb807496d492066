/*
 * Writes formatted values into interface texts and sets their font size. FormatAction holds the
 * common path: Run asks the leaf for a pattern and an argument, formats them and stores the result
 * in the text. Leaves differ mostly in where the pattern comes from: a field, the text itself or a
 * localized entry.
 */
#include "actions/Families.h"
#include "foundation/localization/LocalizationData.h"
#include "platform/content/TypeRegistry.h"
#include "platform/interface/graphics/Text.h"
#include "platform/text/Format.h"
#include "scripting/lists/IAction.h"
#include "scripting/variables/Properties.h"
#include "scripting/variables/VariableProperty.h"

namespace Tessarin::Core {
namespace {

/// Writes a text whose {0} is a variable's value.
class FormatAction : public InstantAction {
public:
    Ref<Text> text;
    VariableProperty variable;

    // Each leaf describes `text`, under its own name for it.
    static void Describe(Type<FormatAction>& type) {
        type.Base<IAction>().Field("variable", &FormatAction::variable);
    }

protected:
    virtual std::string Pattern() const = 0;
    virtual Value Argument(Ref<SceneObject> invoker) const { return variable.Get(invoker); }

private:
    void Run(Ref<SceneObject> invoker) final {
        // The check comes before Pattern() is called, and ActionFormatIntoText relies on that when
        // it reads the text there.
        if (text) text->text = Format(Pattern(), Argument(invoker));
    }
};

class ActionChangeStyledText : public FormatAction {
public:
    // By default the pattern is the value alone. "Score: {0}" with 5 gives "Score: 5".
    std::string content = "{0}";

    static void Describe(Type<ActionChangeStyledText>& type) {
        type.Field("text", &FormatAction::text).Field("content", &ActionChangeStyledText::content);
    }

    std::string Pattern() const final { return content; }
};

/// The value goes in as text, so a number format such as {0:00} has no effect.
class ActionChangeText final : public ActionChangeStyledText {
    // With the pattern {0:00}, the value 7 comes out as "7" here, where the base class, passing
    // the number itself, gives "07".
    Value Argument(Ref<SceneObject> invoker) const override { return variable.Get(invoker).ToString(); }
};

/// The text is its own pattern, so only the first run finds a place to fill.
class ActionFormatIntoText final : public FormatAction {
public:
    static void Describe(Type<ActionFormatIntoText>& type) { type.Field("text", &FormatAction::text); }

    // "Lives: {0}" with 3 becomes "Lives: 3". When the variable later turns 2, the text still says
    // 3, as no placeholder is left.
    std::string Pattern() const override { return text->text; }
};

class ActionSetLocalizedTextWithTag final : public FormatAction {
public:
    LocalizationTagId _targetKey;

    static void Describe(Type<ActionSetLocalizedTextWithTag>& type) {
        using A = ActionSetLocalizedTextWithTag;
        type.Field("_targetText", &A::text).Field("_targetKey", &A::_targetKey);
    }

    // Looked up on each run, so the pattern is the localized text as it is at that moment.
    std::string Pattern() const override { return _targetKey.LocalizedText(); }
};

class ActionChangeFontSize final : public InstantAction {
public:
    Ref<Text> text;
    NumberProperty size{16};

    static void Describe(Type<ActionChangeFontSize>& type) {
        type.Field("text", &ActionChangeFontSize::text).Field("size", &ActionChangeFontSize::size);
    }

    void Run(Ref<SceneObject> invoker) override {
        // Read as an integer, so the text only ever gets whole sizes.
        if (text) text->fontSize = static_cast<float>(size.GetInt(invoker));
    }
};

}  // namespace

void RegisterTextActions(TypeRegistry& types) {
    types.Add<ActionChangeStyledText, FormatAction>("ActionChangeStyledText");
    types.Add<ActionChangeText, ActionChangeStyledText>("ActionChangeText");
    types.Add<ActionFormatIntoText, FormatAction>("ActionFormatIntoText");
    types.Add<ActionSetLocalizedTextWithTag, FormatAction>("ActionSetLocalizedTextWithTag");
    types.Add<ActionChangeFontSize, IAction>("ActionChangeFontSize");
}

}  // namespace Tessarin::Core
