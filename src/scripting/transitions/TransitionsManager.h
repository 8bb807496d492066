#pragma once

#include "scripting/core/Singleton.h"

namespace Tessarin::Transitions {

/// Hides the screen behind a cover while something changes. There is one cover at a time: a new transition
/// drops the one in progress, whose callback then never runs. Durations are game time, for each of the
/// cover's two moves.
class TransitionsManager final : public Singleton<TransitionsManager> {
public:
    static constexpr const char* CANVAS_ASSET_PATH = "Tessarin/Transitions/TransitionManager";
    // The covers' animator triggers "Show" and "Hide".
    static const int ANIMATOR_TRIGGER_SHOW;
    static const int ANIMATOR_TRIGGER_HIDE;

    /// Loads a scene behind a copy of `template_`, and gives that copy. `completed` runs a frame after the
    /// load, before the cover leaves; give it an owner that outlives the old scene. A scene that cannot be
    /// loaded is logged, and the rest goes on as after a load.
    Ref<SceneObject> StartTransition(Ref<SceneObject> template_, const std::string& scene, LoadMode mode,
                                     float duration, Callback<> completed = {});
    /// Runs `cut` a tenth of a second after the cover has closed. The cut is the caller's to give, such as a
    /// change of the camera's motor: the camera's controller lives with the characters, which are built on
    /// this framework.
    Ref<SceneObject> StartTransition(Ref<SceneObject> template_, Callback<> cut, float duration);

    void CleanContainer();

    /// The parent of the covers.
    Ref<SceneObject> container;

private:
    void OnCreate() override;

    Ref<SceneObject> ReplaceCover(Ref<SceneObject> template_);
    Routine LoadScene(Ref<SceneObject> cover, std::string scene, LoadMode mode, float duration,
                      Callback<> completed);
    Routine Cut(Ref<SceneObject> cover, float duration, Callback<> cut);
    Routine Uncover(Ref<SceneObject> cover, float duration);
};

}  // namespace Tessarin::Transitions
