/*
 * Loads scenes behind a cover that is shown during the change. The base class holds what the
 * variants share, namely the scene, the load mode, the duration and the start itself. Each variant
 * names its own cover resource, and two of them go on to style the image that Start returns.
 */
#include "actions/Families.h"
#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/interface/graphics/Image.h"
#include "scripting/lists/IAction.h"
#include "scripting/transitions/TransitionsManager.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Transitions {
namespace {

/// Starts a load behind a cover; the list goes on at once.
class CoverAction : public InstantAction {
public:
    std::string scene;
    LoadMode mode = LoadMode::Single;
    float duration = 1;

    static void Describe(Type<CoverAction>& type) {
        type.Field("scene", &CoverAction::scene).Field("mode", &CoverAction::mode);
        type.Field("duration", &CoverAction::duration);
    }

protected:
    // Protected, so that a cover action is created as one of the variants, which know their
    // resource.
    CoverAction() = default;

    /// Gives the cover's first image, if it has one.
    Ref<Image> Start(const char* resource) const {
        // The image is looked up on what StartTransition gives back, not on the loaded resource,
        // so it belongs to the transition now under way.
        const auto cover = Resources::Load<SceneObject>(resource);
        return TransitionsManager::Instance()
            ->StartTransition(cover, scene, mode, duration)
            ->GetInChildren<Image>();
    }
};

class ActionLoadSceneFade final : public CoverAction {
public:
    static constexpr const char* RESOURCE_TRANSITION = "Tessarin/Transitions/ColorFade";

    ColorProperty color{Color::Black()};

    static void Describe(Type<ActionLoadSceneFade>& type) {
        type.Field("color", &ActionLoadSceneFade::color);
    }

    // The colour is written after the transition has started, as there is no image before that. A
    // cover without an image still loads the scene, with its colour left alone.
    void Run(Ref<SceneObject> target) override {
        if (const Ref<Image> image = Start(RESOURCE_TRANSITION)) image->color = color.GetValue(target);
    }
};

class ActionLoadSceneLoading final : public CoverAction {
public:
    static constexpr const char* RESOURCE_TRANSITION = "Tessarin/Transitions/ColorLoading";

    // Replaces the base's default of 1; a value set on the field afterwards wins over it.
    ActionLoadSceneLoading() { duration = 0.25f; }

    // The returned image is ignored, so this cover looks just as its resource has it.
    void Run(Ref<SceneObject>) override { Start(RESOURCE_TRANSITION); }
};

class ActionLoadSceneShape final : public CoverAction {
public:
    static constexpr const char* RESOURCE_TRANSITION = "Tessarin/Transitions/ColorShape";

    FillMethod fillMethod = FillMethod::Vertical;
    int fillOrigin = 0;
    bool fillClockwise = true;
    ColorProperty color{Color::Black()};

    static void Describe(Type<ActionLoadSceneShape>& type) {
        using A = ActionLoadSceneShape;
        type.Field("fillMethod", &A::fillMethod).Field("fillOrigin", &A::fillOrigin);
        type.Field("fillClockwise", &A::fillClockwise).Field("color", &A::color);
    }

    void Run(Ref<SceneObject> target) override {
        const Ref<Image> image = Start(RESOURCE_TRANSITION);
        // Gives up the styling only. The load began in Start and carries on.
        if (!image) return;
        image->fillMethod = fillMethod;
        image->fillOrigin = fillOrigin;
        image->fillClockwise = fillClockwise;
        image->color = color.GetValue(target);
    }
};

}  // namespace
}  // namespace Tessarin::Transitions

void Tessarin::Core::RegisterCoverActions(TypeRegistry& types) {
    using namespace Transitions;
    // Registered although it is never created by itself, because the three below name it as their
    // parent.
    types.Add<CoverAction, IAction>("CoverAction");
    types.Add<ActionLoadSceneFade, CoverAction>("ActionLoadSceneFade");
    types.Add<ActionLoadSceneLoading, CoverAction>("ActionLoadSceneLoading");
    types.Add<ActionLoadSceneShape, CoverAction>("ActionLoadSceneShape");
}
