/*
 * Supplies two actions that show a message for a set time and keep their list waiting meanwhile.
 * Both run as coroutines with the same course: clear the stop flag, start the voice, show the
 * text, yield HoldAndFallSilent, then yield NextAction. They differ in where the text goes, one to
 * the shared SimpleMessageManager box and the other above a scene object.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"
#include "scripting/audio/AudioManager.h"
#include "scripting/core/DatabaseGeneral.h"
#include "scripting/lists/IAction.h"
#include "scripting/localization/LocString.h"
#include "scripting/messages/FloatingMessageManager.h"
#include "scripting/messages/SimpleMessageManager.h"
#include "scripting/targets/TargetSceneObject.h"

namespace Tessarin::Messages {
namespace {

/// Shows a message, with a voice if it has one, and holds the list meanwhile.
class MessageAction : public StoppableAction {
public:
    // Optional. Without a clip nothing is played and nothing needs stopping.
    Ref<AudioClip> audioClip;
    Localization::LocString message;
    Color color = Color::White();
    float time = 2;

    static void Describe(Type<MessageAction>& type) {
        type.Field("audioClip", &MessageAction::audioClip).Field("message", &MessageAction::message);
        type.Field("color", &MessageAction::color).Field("time", &MessageAction::time);
    }

protected:
    MessageAction() = default;

    void StartSpeaking() {
        if (audioClip)
            AudioManager::Instance()->PlayVoice(audioClip, 0, 1, DatabaseGeneral::Load()->voiceAudioMixer);
    }

    // `time` sets the length, not the clip: a five-second voice with a `time` of 2 is told to stop
    // after two seconds. WaitPast gets the address of `forceStop` so that it can see a stop raised
    // during the wait, and the voice is silenced after it either way.
    Routine HoldAndFallSilent() {
        co_yield WaitPast{Time::ExactNow() + time, &forceStop};
        if (audioClip) AudioManager::Instance()->StopVoice(audioClip, 0);
    }
};

class ActionSimpleMessageShow final : public MessageAction {
public:
    Routine Execute(Ref<SceneObject>, ActionArray, int) override {
        // A stop left over from an earlier run would otherwise cut this one short.
        forceStop.Clear();
        StartSpeaking();
        const Ref<SimpleMessageManager> box = SimpleMessageManager::Instance();
        box->ShowText(message.GetText(), color);
        co_yield HoldAndFallSilent();
        // If the box went with its scene, the next scene's is not this action's to close.
        if (box) box->HideText();
        co_yield NextAction;
    }
};

class ActionFloatingMessage final : public MessageAction {
public:
    TargetSceneObject target;
    Vec3 offset{0, 2, 0};

    static void Describe(Type<ActionFloatingMessage>& type) {
        type.Field("target", &ActionFloatingMessage::target).Field("offset", &ActionFloatingMessage::offset);
    }

    Routine Execute(Ref<SceneObject> invoker, ActionArray, int) override {
        forceStop.Clear();
        // With no speaker the message, voice and wait are all skipped, and the list moves on at
        // once.
        if (const Ref<SceneObject> speaker = target.GetTransform(invoker)) {
            StartSpeaking();
            // Receives `time` as well, so there is no call to hide the message after the hold.
            FloatingMessageManager::Show(message.GetText(), color, speaker, offset, time);
            co_yield HoldAndFallSilent();
        }
        co_yield NextAction;
    }
};

}  // namespace
}  // namespace Tessarin::Messages

void Tessarin::Core::RegisterMessageActions(TypeRegistry& types) {
    using namespace Messages;
    // Registered so that the two below can build on its four fields, although its protected
    // constructor keeps it from being created on its own.
    types.Add<MessageAction, IAction>("MessageAction");
    types.Add<ActionSimpleMessageShow, MessageAction>("ActionSimpleMessageShow");
    types.Add<ActionFloatingMessage, MessageAction>("ActionFloatingMessage");
}
