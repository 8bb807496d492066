#pragma once

#include "scripting/core/SerializableDictionaryBase.h"
#include "scripting/triggers/Conditions.h"
#include "scripting/triggers/Igniter.h"

namespace Tessarin::Core {

/// When fired, starts each of its items in order without waiting for any.
class Trigger : public Component {
public:
    NESTED_ENUM(Platforms, Editor, Mobile, tvOS, Desktop, PS4, XBoxOne, WiiU, Switch);
    NESTED_ENUM(ItemOpts, Conditions, Actions);
    static constexpr int ALL_PLATFORMS_KEY = -1;

    using PlatformIgniters = SerializableDictionaryBase<int, Ref<Igniter>>;
    using TriggerEvent = Event<Ref<SceneObject>>;

    /// One that refers to a template runs a new copy of it at each firing.
    struct Item {
        Item() = default;
        explicit Item(Ref<Conditions> conditions) : conditions(conditions) {}
        explicit Item(Ref<Actions> actions) : option(ItemOpts::Actions), actions(actions) {}

        static void Describe(Type<Item>& type);

        ItemOpts option = ItemOpts::Conditions;
        Ref<Conditions> conditions;
        Ref<Actions> actions;
    };

    PlatformIgniters igniters;
    std::vector<Item> items;
    /// Ignore firings while the player is further away than `minDistanceToPlayer`.
    bool minDistance = false;
    float minDistanceToPlayer = 5;
    TriggerEvent onExecute;

    static void Describe(Type<Trigger>& type);

    virtual void Execute(Ref<SceneObject> target, const Parameters& parameters = {});
    void Execute() { Execute(Owner()); }

    void WhenLoaded() override;
    void WhenCreated() override;
};

}  // namespace Tessarin::Core
