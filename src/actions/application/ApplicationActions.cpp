/*
 * Gives action lists control over the application as a whole: quitting, time scale, links, quality
 * level and cursor. The actions hold no state between runs. Those that take a property work out
 * its value against the target at the moment they run, then pass it to a service that the whole
 * game shares, so the effect outlasts the action and is not undone by it.
 */
#include "actions/Families.h"
#include "actions/ShortForms.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/Cursor.h"
#include "platform/render/Quality.h"
#include "platform/vendors/Links.h"
#include "scripting/lists/IAction.h"
#include "scripting/services/TimeManager.h"
#include "scripting/variables/Properties.h"

namespace Tessarin::Core {
namespace {

class ActionQuit final : public InstantAction {
    void Run(Ref<SceneObject>) override { Application::RequestQuit(); }
};

class ActionTimescale final : public InstantAction {
public:
    // Starts at 1, so an action without a value asks for normal speed.
    NumberProperty timeScale{1};

    static void Describe(Type<ActionTimescale>& type) {
        // The short form lets content write the value directly, as in `ActionTimescale: 0.5`.
        type.Field("timeScale", &ActionTimescale::timeScale)
            .ShortForm(MainField<&ActionTimescale::timeScale>);
    }

    void Run(Ref<SceneObject> target) override {
        TimeManager::Instance()->SetTimeScale(timeScale.GetValue(target));
    }
};

class ActionOpenURL final : public InstantAction {
public:
    // The default is what gets opened when content gives no link.
    StringProperty link{"https://example.com"};

    static void Describe(Type<ActionOpenURL>& type) {
        type.Field("link", &ActionOpenURL::link).ShortForm(MainField<&ActionOpenURL::link>);
    }

    void Run(Ref<SceneObject> target) override { Links::Open(link.GetValue(target)); }
};

class ActionQualitySettings final : public InstantAction {
public:
    NumberProperty level;
    bool applyExpensiveSettings = true;

    static void Describe(Type<ActionQualitySettings>& type) {
        using A = ActionQualitySettings;
        type.Field("level", &A::level).Field("applyExpensiveSettings", &A::applyExpensiveSettings);
    }

    void Run(Ref<SceneObject> target) override {
        // The level is a number property and may have a fraction, which is cut off and not
        // rounded: 2.9 gives level 2.
        Quality::SetLevel(TruncateToInt(level.GetValue(target)), applyExpensiveSettings);
    }
};

class ActionCursor final : public InstantAction {
public:
    // Each change flag guards the settings that follow it. All three start as false, so an action
    // with no fields set leaves the cursor as it is.
    bool changeTexture = false;
    Texture2DProperty texture;
    // Passed on together with the texture, so it has no effect unless changeTexture is set.
    Vec2 hotspot;
    bool changeCursorLock = false;
    CursorLockMode cursorLockMode = CursorLockMode::None;
    bool changeVisibility = false;
    bool isVisible = true;

    static void Describe(Type<ActionCursor>& type) {
        using A = ActionCursor;
        type.Field("changeTexture", &A::changeTexture)
            .Field("texture", &A::texture)
            .Field("hotspot", &A::hotspot);
        type.Field("changeCursorLock", &A::changeCursorLock).Field("cursorLockMode", &A::cursorLockMode);
        type.Field("changeVisibility", &A::changeVisibility).Field("isVisible", &A::isVisible);
    }

    void Run(Ref<SceneObject> target) override {
        // The three parts are independent, and one run may apply any mix of them. Lock mode and
        // visibility are written straight into the shared cursor state, so they last until
        // something else writes them.
        if (changeTexture) Cursor::Set(texture.GetValue(target), hotspot);
        if (changeCursorLock) Cursor::Current().lockMode = cursorLockMode;
        if (changeVisibility) Cursor::Current().visible = isVisible;
    }
};

}  // namespace

void RegisterApplicationActions(TypeRegistry& types) {
    types.Add<ActionQuit, IAction>("ActionQuit");
    types.Add<ActionTimescale, IAction>("ActionTimescale");
    types.Add<ActionOpenURL, IAction>("ActionOpenURL");
    types.Add<ActionQualitySettings, IAction>("ActionQualitySettings");
    types.Add<ActionCursor, IAction>("ActionCursor");
}

}  // namespace Tessarin::Core
