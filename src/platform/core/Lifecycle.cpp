#include "platform/core/Lifecycle.h"

#include <array>
#include <unordered_map>

#include "platform/content/Type.h"
#include "platform/core/Error.h"
#include "platform/core/PerRun.h"
#include "platform/core/Time.h"

namespace {

constexpr std::array FrameHooks = {&Component::EachPhysicsStep, &Component::EachFrame,
                                   &Component::AfterFrame};

struct Doomed {
    Ref<Object> object;
    double time;
};

struct World {
    std::vector<Ref<Scene>> scenes;
    std::vector<Ref<DataAsset>> assets;
    std::unordered_map<const TypeInfo*, std::vector<Ref<Component>>> byType;
    std::vector<Ref<Component>> toStart;
    /// Those that stopped running are dropped on the next walk.
    std::array<std::vector<Ref<Component>>, FrameHooks.size()> perFrame;
    std::vector<Doomed> doomed;
};
PerRun<World> world;

void Call(Component& component, void (Component::*hook)()) {
    Guarded(&component, [&] { (component.*hook)(); });
}

}  // namespace

void Destroy(Ref<Object> object, float delay) {
    if (object) world->doomed.push_back({object, Time::ExactNow() + delay});
}

Scene& Lifecycle::MakeScene(std::string name, bool blueprint) {
    auto& scene = static_cast<Scene&>(TypeOf<Scene>().MakeObject());
    scene.name = std::move(name);
    scene.blueprint = blueprint;
    world->scenes.emplace_back(&scene);
    return scene;
}

SceneObject& Lifecycle::MakeObject(Ref<SceneObject> parent, Ref<Scene> sceneIfRoot) {
    if (parent ? parent->ending : !sceneIfRoot) throw Error("there is no place for a new object");
    auto& object = static_cast<SceneObject&>(TypeOf<SceneObject>().MakeObject());
    object.Attach(parent, sceneIfRoot);
    return object;
}

Component& Lifecycle::MakeComponent(SceneObject& owner, const TypeInfo& type) {
    if (type.family != TypeInfo::Family::Component) throw Error("{} is not a component", type.name);
    auto& component = static_cast<Component&>(type.MakeObject());
    component.owner = &owner;
    owner.components.emplace_back(&component);
    if (!owner.IsTemplate()) {
        auto& ofType = world->byType[&type];
        component.typeListIndex = static_cast<int>(ofType.size());
        ofType.emplace_back(&component);
    }
    return component;
}

Ref<DataAsset> Lifecycle::MakeAsset(const TypeInfo& type) {
    if (type.family != TypeInfo::Family::Asset) throw Error("{} is not a data asset", type.name);
    auto& assets = world->assets;
    if (assets.size() == assets.capacity()) std::erase(assets, nullptr);
    return assets.emplace_back(&static_cast<DataAsset&>(type.MakeObject()));
}

void Lifecycle::MoveToScene(SceneObject& object, Ref<Scene> scene) {
    if (object.ending || object.IsTemplate()) return;
    object.SetParent(nullptr);
    object.Attach(nullptr, scene);
}

void Lifecycle::Flag(SceneObject& object, std::vector<Ref<Component>>& affected) {
    const bool placeIsActive = object.parent ? object.parent->active : !object.IsTemplate();
    const bool active = placeIsActive && object.activeSelf && !object.ending;
    if (std::exchange(object.active, active) == active) return;
    affected.insert(affected.end(), object.components.begin(), object.components.end());
    for (const Ref<SceneObject> child : object.children) Flag(*child, affected);
}

void Lifecycle::Settle(std::span<const Ref<SceneObject>> roots) {
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject> root : roots) Flag(*root, affected);
    for (const Ref<Component> component : affected) {
        if (component) Settle(*component);
    }
}

void Lifecycle::Settle(SceneObject& object) {
    const Ref<SceneObject> root = &object;
    Settle(std::span(&root, 1));
}

void Lifecycle::Settle(Component& component) {
    using Stage = Component::Stage;
    const SceneObject* owner = component.owner.Get();
    if (!owner || component.IsDestroyed()) return;
    if (!owner->active && component.routines) component.StopAllRoutines();
    if (component.stage == Stage::New && owner->active && !component.ending) {
        component.stage = Stage::Creating;
        Call(component, &Component::WhenCreated);
        component.stage = Stage::Created;
    }
    if (component.stage != Stage::Created) return;

    const bool running = component.enabled && owner->active && !component.ending;
    if (std::exchange(component.running, running) == running) return;
    if (!running) return Call(component, &Component::WhenDisabled);

    const uint8_t hooks = component.GetType().frameHooks;
    if (!(hooks & Bit(FrameHook::Started))) component.started = true;
    if (!component.started) world->toStart.emplace_back(&component);
    for (size_t hook = 0; hook < FrameHooks.size(); ++hook) {
        if (hooks & ~component.listedIn & Bit(FrameHook(hook)))
            world->perFrame[hook].emplace_back(&component);
    }
    component.listedIn = hooks;
    Call(component, &Component::WhenEnabled);
}

void Lifecycle::StartPending() {
    auto& pending = world->toStart;
    // Whatever these hooks enable is appended, and starts in this frame too.
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* component = pending[i].Get();
        if (component && component->running && !std::exchange(component->started, true)) {
            Call(*component, &Component::WhenStarted);
        }
    }
    pending.clear();
}

void Lifecycle::Run(FrameHook hook) {
    auto& list = world->perFrame[static_cast<size_t>(hook)];
    std::erase_if(list, [&](Ref<Component> component) {
        if (component && !component->running) component->listedIn &= ~Bit(hook);
        return !component || !component->running;
    });
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running && component->started) {
            Call(*component, FrameHooks[static_cast<size_t>(hook)]);
        }
    }
}

void Lifecycle::NotifyAll(const std::function<void(Component&)>& hook) {
    for (const Ref<Component> component : Find([](Component&) { return true; }, Search::ActiveOnly)) {
        if (component && component->running) Guarded(component.Get(), [&] { hook(*component); });
    }
}

std::vector<Ref<Component>> Lifecycle::Find(const std::function<bool(Component&)>& matches, Search search) {
    std::vector<Ref<Component>> found;
    for (const auto& [type, components] : world->byType) {
        if (components.empty() || !matches(*components.front())) continue;
        for (const Ref<Component> component : components) {
            if (search == Search::IncludeInactive || component->owner->active) found.push_back(component);
        }
    }
    std::ranges::sort(found, {}, [](Ref<Component> component) { return component->InstanceId(); });
    return found;
}

void Lifecycle::DestroyPending() {
    auto& doomed = world->doomed;
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].time <= Time::ExactNow()) DestroyNow(doomed[i].object);
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Lifecycle::DestroyNow(Ref<Object> object) {
    if (const auto sceneObject = object.As<SceneObject>()) {
        EndTrees({sceneObject});
    } else if (const auto component = object.As<Component>()) {
        End(*component);
        std::erase(component->owner->components, component);
        Release(*component);
    } else if (const auto scene = object.As<Scene>()) {
        EndScene(*scene);
    } else if (object) {
        object->Release();
    }
}

void Lifecycle::End(Component& component) {
    component.ending = true;
    Settle(component);
    if (std::exchange(component.stage, Component::Stage::Ended) == Component::Stage::Created) {
        Call(component, &Component::WhenDestroyed);
    }
}

// Every hook runs before anything is released, so the hooks can still reach one another's objects.
void Lifecycle::EndTrees(std::vector<Ref<SceneObject>> roots) {
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject> root : roots) {
        root->Walk([&](SceneObject& object) {
            object.ending = true;
            components.insert(components.end(), object.components.begin(), object.components.end());
        });
    }
    Settle(roots);
    for (const Ref<Component> component : components) End(*component);
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
        (*root)->Detach();
        Release(**root);
    }
}

void Lifecycle::EndScene(Scene& scene) {
    // The hooks may make new objects in it.
    while (!scene.roots.empty()) EndTrees(scene.roots);
    std::erase(world->scenes, &scene);
    scene.Release();
}

void Lifecycle::Release(Component& component) {
    if (component.routines) component.StopAllRoutines();
    if (component.typeListIndex >= 0) {
        auto& ofType = world->byType[&component.GetType()];
        ofType.back()->typeListIndex = component.typeListIndex;
        ofType[component.typeListIndex] = ofType.back();
        ofType.pop_back();
    }
    component.Release();
}

void Lifecycle::Release(SceneObject& object) {
    for (const Ref<SceneObject> child : object.children) Release(*child);
    for (const Ref<Component> component : object.components) Release(*component);
    object.Release();
}

void Lifecycle::DestroyEverything() {
    // Newest first: the scene of the objects that are kept across loads is the oldest, and goes last.
    for (const bool blueprints : {false, true}) {
        const auto scenes = world->scenes;
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
            if (*scene && (*scene)->blueprint == blueprints) EndScene(**scene);
        }
    }
    for (const Ref<DataAsset> asset : std::exchange(world->assets, {})) DestroyNow(asset);
}
