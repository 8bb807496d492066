#pragma once

#include "platform/interface/controls/Selectable.h"
#include "scripting/interface/EventSystemManager.h"
#include "scripting/lists/Actions.h"

namespace Tessarin::Core {

/// A button that passes its own object to what it calls, as the invoker.
class ButtonActions final : public Pressable {
public:
    static void Describe(Type<ButtonActions>& type) {
        type.Field("actions", &ButtonActions::actions).Field("onClick", &ButtonActions::onClick);
    }

    /// Only held: it runs if `onClick` calls it.
    Ref<Actions> actions;
    Event<Ref<SceneObject>> onClick;

    void WhenCreated() override { EventSystemManager::Wakeup(); }

private:
    void WhenPressed() override { onClick.Raise(Owner()); }
};

}  // namespace Tessarin::Core
