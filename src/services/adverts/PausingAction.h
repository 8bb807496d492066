#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "scripting/lists/IAction.h"
#include "scripting/services/EventDispatchManager.h"

namespace Tessarin::Core {

/// The base of the actions that stop play and sound while something outside the game has the player's
/// attention.
class PausingAction : public IAction {
public:
    /// Dispatched at each restore. The game's managers answer it by setting the player's volume again.
    std::string triggerEvent = "RestoreVolumeAndHaptic";

    static void Describe(Type<PausingAction>& type) {
        type.Field("triggerEvent", &PausingAction::triggerEvent);
    }

protected:
    void PausePlay() {
        Time::SetScale(0);
        _currentVolume = AudioListener::Volume();
        AudioListener::SetVolume(0);
    }

    /// Full speed, not the scale before the pause. With no pause before it, this sets the volume to 0.
    void ResumePlay() const {
        Time::SetScale(1);
        AudioListener::SetVolume(_currentVolume);
    }
    void AnnounceResume(Ref<SceneObject> invoker = {}) const {
        EventDispatchManager::Instance()->Dispatch(triggerEvent, invoker);
    }

    /// Play must come back even if the action has gone with its scene meanwhile.
    template <class... Args, class Function>
    Callback<Args...> Outliving(Function function) {
        return Callback<Args...>::Unowned(
            [pin = Pin(this), function](const Args&... args) { function(args...); });
    }

private:
    float _currentVolume = 0;
};

}  // namespace Tessarin::Core
