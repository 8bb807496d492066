/*
 * Fires igniters when their object is enabled, disabled, becomes visible or becomes invisible,
 * each through one life-cycle or visibility callback and without state of its own.
 */
#include "actions/Families.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/renderers/Renderer.h"
#include "scripting/triggers/Igniter.h"

namespace Tessarin::Core {
namespace {

class IgniterOnActivate final : public Igniter {
public:
    void WhenEnabled() override { ExecuteTrigger(); }
};

class IgniterOnDeactivate final : public Igniter {
public:
    void WhenDisabled() override {
        // Quitting can disable objects as well, and that should not count as a deactivation. The
        // igniter for becoming invisible has the same guard; the two opposite ones need none.
        if (!isExitingApplication) ExecuteTrigger();
    }
};

class IgniterVisible final : public Igniter, public IVisibilityListener {
public:
    void WhenBecameVisible() override { ExecuteTrigger(); }
};

class IgniterInvisible final : public Igniter, public IVisibilityListener {
public:
    void WhenBecameInvisible() override {
        if (!isExitingApplication) ExecuteTrigger();
    }
};

}  // namespace

void RegisterLifeIgniters(TypeRegistry& types) {
    types.Add<IgniterOnActivate, Igniter>("IgniterOnActivate");
    types.Add<IgniterOnDeactivate, Igniter>("IgniterOnDeactivate");
    types.Add<IgniterVisible, Igniter>("IgniterVisible");
    types.Add<IgniterInvisible, Igniter>("IgniterInvisible");
}

}  // namespace Tessarin::Core
