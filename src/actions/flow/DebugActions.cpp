/*
 * Six list actions for people who work on content. Four of them inherit an empty Run, so the list
 * passes straight over them; the other two write to the log, one a fixed message and one the name
 * of an object. Those with settings list them in Describe, and RegisterDebugActions ties each
 * class to the text name that the registry knows it by.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "scripting/lists/IAction.h"
#include "scripting/targets/TargetSceneObject.h"

namespace Tessarin::Core {
namespace {

/// A mark for whoever reads the list, of no effect in play.
class Marker : public InstantAction {
    // Sealed here, so a class derived from Marker can carry fields but cannot gain an effect
    // through Run.
    void Run(Ref<SceneObject>) final {}
};

class ActionDebugBeep final : public Marker {};
class ActionDebugPause final : public Marker {};

class ActionComment final : public Marker {
public:
    std::string comment;

    static void Describe(Type<ActionComment>& type) { type.Field("comment", &ActionComment::comment); }
};

class ActionDebugBreak final : public Marker {
public:
    bool isEnabled = true;

    static void Describe(Type<ActionDebugBreak>& type) {
        type.Field("isEnabled", &ActionDebugBreak::isEnabled);
    }
};

class ActionDebugMessage final : public InstantAction {
public:
    NESTED_ENUM(LogType, NORMAL, WARNING, ERROR);

    LogType logType = LogType::NORMAL;
    std::string message = "debug message";

    static void Describe(Type<ActionDebugMessage>& type) {
        type.Field("logType", &ActionDebugMessage::logType).Field("message", &ActionDebugMessage::message);
        // Lets content give the message alone; logType then keeps its default, NORMAL.
        type.ShortForm(MainField<&ActionDebugMessage::message>);
    }

    void Run(Ref<SceneObject>) override {
        using enum Log::Level;
        // ERROR and WARNING have levels of their own, and whatever is left, NORMAL included, falls
        // through to Info. The owner goes along with the text so that the entry can be tied to an
        // object.
        Log::Write(logType == LogType::ERROR     ? Error
                   : logType == LogType::WARNING ? Warning
                                                 : Info,
                   message, Owner().Get());
    }
};

class ActionDebugName final : public InstantAction {
public:
    TargetSceneObject _object{TargetSceneObject::Target::Invoker};

    static void Describe(Type<ActionDebugName>& type) { type.Field("_object", &ActionDebugName::_object); }

    void Run(Ref<SceneObject> target) override {
        // The lookup may find no object, and then nothing is logged.
        if (const Ref<SceneObject> object = _object.GetSceneObject(target)) Log::Info("{}", object->name);
    }
};

}  // namespace

void RegisterDebugActions(TypeRegistry& types) {
    types.Add<ActionDebugBeep, IAction>("ActionDebugBeep");
    types.Add<ActionDebugPause, IAction>("ActionDebugPause");
    types.Add<ActionComment, IAction>("ActionComment");
    types.Add<ActionDebugBreak, IAction>("ActionDebugBreak");
    types.Add<ActionDebugMessage, IAction>("ActionDebugMessage");
    types.Add<ActionDebugName, IAction>("ActionDebugName");
}

}  // namespace Tessarin::Core
