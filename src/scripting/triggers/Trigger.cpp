/*
 * Connects igniters to a list of actions and conditions. Loading hands the trigger to its igniters
 * and disables them; creation then enables a single one, whose event leads to `Execute`. That
 * checks the player's distance, raises `onExecute` and starts the items.
 */
#include "scripting/triggers/Trigger.h"

#include "platform/content/Copy.h"
#include "scripting/core/Hooks.h"
#include "scripting/interface/EventSystemManager.h"

namespace Tessarin::Core {

namespace {

// An item in play is used as it stands; a template is copied to the trigger's position and
// rotation first.
template <class T>
Ref<T> Runnable(Ref<T> item, const SceneObject& place) {
    return item->Owner()->IsTemplate() ? CopyOf(item, place.Position(), place.Rotation()) : item;
}

/// `{on: igniter, do: actions, cases: clauses}`.
bool ReadShortForm(Trigger& trigger, const Node& node, Reader& reader) {
    if (!node.Find("on") && !node.Find("do") && !node.Find("cases")) return false;
    node.ExpectKeys("a trigger with \"on\", \"do\" or \"cases\"", {"id", "on", "do", "cases", "onExecute"});
    reader.ReadKey(trigger.onExecute, node, "onExecute");
    // Goes by the order in which the keys are written, so `{cases: c, do: a}` starts the
    // conditions before the actions.
    for (size_t i = 0; i < node.keys.size(); ++i) {
        const Node& value = node.items[i];
        if (node.keys[i] == "on") reader.Read(trigger.igniters[Trigger::ALL_PLATFORMS_KEY], value);
        if (node.keys[i] == "do") trigger.items.emplace_back(reader.Read<Ref<Actions>>(value));
        if (node.keys[i] == "cases") trigger.items.emplace_back(reader.Read<Ref<Conditions>>(value));
    }
    return true;
}

}  // namespace

void Trigger::Item::Describe(Type<Item>& type) {
    type.Field("option", &Item::option)
        .Field("conditions", &Item::conditions)
        .Field("actions", &Item::actions);
    type.ShortForm([](Item& item, const Node& node, Reader&) {
        // The default option is `Conditions`, under which `Execute` would skip an item that has
        // only actions. Returning false leaves the fields themselves still to be read.
        if (node.Find("actions") && !node.Find("conditions")) item.option = ItemOpts::Actions;
        return false;
    });
}

void Trigger::Describe(Type<Trigger>& type) {
    type.Field("igniters", &Trigger::igniters).Field("items", &Trigger::items);
    type.Field("minDistance", &Trigger::minDistance)
        .Field("minDistanceToPlayer", &Trigger::minDistanceToPlayer);
    type.Field("onExecute", &Trigger::onExecute).ShortForm(ReadShortForm);
    type.Operation("Execute", [](Trigger& trigger) { trigger.Execute(); });
    type.Operation("Execute", [](Trigger& trigger, Ref<SceneObject> target) { trigger.Execute(target); });
}

void Trigger::Execute(Ref<SceneObject> target, const Parameters& parameters) {
    // Without a player there is no distance to measure, and the firing goes ahead.
    const Ref<SceneObject> player = minDistance ? HookPlayer::Marked() : nullptr;
    // The limit itself is still in range: with 5, a player at 5 fires the trigger and one at 5.1
    // does not.
    if (player && glm::distance(player->Position(), Owner()->Position()) > minDistanceToPlayer) return;
    onExecute.Raise(target);
    for (const Item& item : items) {
        if (item.option == ItemOpts::Conditions && item.conditions) {
            Runnable(item.conditions, *Owner())->Interact(target, parameters);
        } else if (item.option == ItemOpts::Actions && item.actions) {
            Runnable(item.actions, *Owner())->Execute(target, parameters);
        }
    }
}

void Trigger::WhenLoaded() {
    for (const auto& [platform, igniter] : igniters) {
        if (!igniter) continue;
        igniter->Setup(this);
        igniter->SetEnabled(false);
    }
}

void Trigger::WhenCreated() {
    EventSystemManager::Wakeup();
    // The mobile igniter takes precedence, and the one for all platforms is the fallback. An empty
    // entry counts as none.
    for (const int key : {static_cast<int>(Platforms::Mobile), ALL_PLATFORMS_KEY}) {
        if (const Ref<Igniter> igniter = igniters.TryGetValue(key).value_or(nullptr))
            return igniter->SetEnabled(true);
    }
    // A copy of a trigger in play comes with the one that its source was given.
    for (const Ref<IgniterStart> start : Owner()->GetAll<IgniterStart>()) {
        if (start->trigger == this && start->IsEnabled()) return;
    }
    // `Setup` is what links the new igniter to this trigger; without it, its firing would reach
    // nothing.
    Owner()->Add<IgniterStart>()->Setup(this);
}

}  // namespace Tessarin::Core
