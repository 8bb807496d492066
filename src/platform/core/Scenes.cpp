/*
 * Load, LoadAsync and Unload only add to a queue; ApplyRequests works it off in order, making and
 * closing scenes through Lifecycle and raising the loaded and unloaded events. The front of the
 * loaded list is the active scene, while a separate kept scene outlives loads. Open sets up both
 * and has to run before the rest is used. FindObjects and FindWithTag search the roots of all
 * these scenes.
 */
#include "platform/core/Scenes.h"

#include "platform/content/Content.h"
#include "platform/content/Copy.h"
#include "platform/core/PerRun.h"

namespace Scenes {
namespace {

struct Request {
    std::string name;
    /// None to unload.
    Ref<Scene> blueprint;
    LoadMode mode = LoadMode::Single;
    std::shared_ptr<LoadOperation> operation;
};

struct State {
    // Not in the loaded list, so a Single load does not close it.
    Ref<Scene> kept;
    /// The active scene comes first.
    std::vector<Ref<Scene>> loaded;
    std::vector<Request> requests;
    Event<std::string, LoadMode> whenLoaded;
    Event<std::string> whenUnloaded;
};
PerRun<State> state;

auto FindLoaded(const std::string& name) {
    return std::ranges::find_if(state->loaded, [&](Ref<Scene> scene) { return scene->Name() == name; });
}

bool Ask(const std::string& name, LoadMode mode, std::shared_ptr<LoadOperation> operation) {
    Ref<Scene> blueprint;
    if (!Guarded(nullptr, [&] { blueprint = Content::RequireScene(name); })) return false;
    state->requests.push_back({name, blueprint, mode, std::move(operation)});
    return true;
}

void Close(Ref<Scene> scene) {
    // Copied, as the scene is gone when the event is raised. The nameless scene from Open raises
    // none.
    const std::string name = scene->Name();
    Lifecycle::DestroyNow(scene);
    std::erase(state->loaded, nullptr);
    if (!name.empty()) state->whenUnloaded.Raise(name);
}

void ApplyLoad(const Request& request) {
    // Close edits the loaded list, so the loop needs a copy. The new scene is added first, so the
    // list does not run empty: with A and B loaded, a Single load of C gives [A, B, C], closes B,
    // then A, and leaves C in front as the active scene.
    const std::vector<Ref<Scene>> before = state->loaded;
    const Ref<Scene> scene = state->loaded.emplace_back(&Lifecycle::MakeScene(request.name, false));
    if (request.mode == LoadMode::Single) std::for_each(before.rbegin(), before.rend(), Close);
    CopyScene(*request.blueprint, scene);
    if (request.operation) *request.operation = {1, true};
    state->whenLoaded.Raise(request.name, request.mode);
    // What destroys itself as it is created must not get a frame to start in.
    Lifecycle::DestroyPending();
}

void ApplyUnload(const Request& request) {
    *request.operation = {1, true};
    const std::string& name = request.name;
    const auto found = FindLoaded(name);
    if (found == state->loaded.end()) return Log::Error("The scene \"{}\" is not loaded", name);
    if (state->loaded.size() == 1) return Log::Warning("The only scene, \"{}\", cannot be unloaded", name);
    Close(*found);
}

/// The file was read when the load was asked for; the frames only give a progress bar something to show.
bool StillLoading(const Request& request) {
    constexpr float Ready = 0.9f;
    // From 0 the progress goes to 0.45, then 0.9, and the third call lets the load through. Plain
    // loads and unloads do not wait.
    if (!request.blueprint || !request.operation || request.operation->progress >= Ready) return false;
    request.operation->progress += Ready / 2;
    return true;
}

}  // namespace

bool Load(const std::string& name, LoadMode mode) {
    return Ask(name, mode, nullptr);
}

std::shared_ptr<const LoadOperation> LoadAsync(const std::string& name, LoadMode mode) {
    auto operation = std::make_shared<LoadOperation>();
    return Ask(name, mode, operation) ? operation : nullptr;
}

// The name is looked up only when the request is applied, so a load queued earlier can still bring
// the scene in.
std::shared_ptr<const LoadOperation> Unload(const std::string& name) {
    return state->requests.emplace_back(Request{name, {}, {}, std::make_shared<LoadOperation>()}).operation;
}

Ref<Scene> Active() {
    // While Close destroys the front scene, its entry can be empty until it is erased; the kept
    // scene stands in meanwhile.
    return state->loaded.empty() || !state->loaded.front() ? state->kept : state->loaded.front();
}

void SetActive(const std::string& name) {
    const auto found = FindLoaded(name);
    if (found == state->loaded.end()) throw Error("The scene \"{}\" is not loaded", name);
    // Moves the scene to the front and keeps the order of the rest: C in [A, B, C] gives [C, A,
    // B].
    std::rotate(state->loaded.begin(), found, found + 1);
}

bool IsLoaded(const std::string& name) {
    return FindLoaded(name) != state->loaded.end();
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    const auto add = [&](Ref<Scene> scene) {
        if (scene) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    };
    std::ranges::for_each(state->loaded, add);
    add(state->kept);
    return roots;
}

void KeepAcrossLoads(Ref<SceneObject> object) {
    Lifecycle::MoveToScene(*object, state->kept);
}

Event<std::string, LoadMode>& Loaded() {
    return state->whenLoaded;
}

Event<std::string>& Unloaded() {
    return state->whenUnloaded;
}

void Open() {
    state->kept = &Lifecycle::MakeScene("(kept)", false);
    state->loaded = {&Lifecycle::MakeScene("", false)};
}

void ApplyRequests() {
    auto& requests = state->requests;
    // What the new scenes ask for waits for the next frame.
    for (size_t count = requests.size(); count > 0 && !StillLoading(requests.front()); --count) {
        // Copied and taken off the queue before it is applied: code that runs then may add
        // requests and move the storage, and a request that raises an error is not tried again.
        const Request request = requests.front();
        requests.erase(requests.begin());
        Guarded(nullptr, [&] { request.blueprint ? ApplyLoad(request) : ApplyUnload(request); });
    }
}

}  // namespace Scenes

std::vector<Ref<Component>> FindAll(const TypeInfo& type, Search search) {
    return Lifecycle::Find([&](Component& component) { return type.Includes(component); }, search);
}

std::vector<Ref<SceneObject>> FindObjects(const std::function<bool(const SceneObject&)>& matches) {
    std::vector<Ref<SceneObject>> found;
    const auto visit = [&](SceneObject& object) {
        // Walk visits a root even when it is inactive, hence the check here.
        if (object.IsActive() && matches(object)) found.emplace_back(&object);
    };
    for (const Ref<SceneObject> root : Scenes::Roots()) root->Walk(visit, Search::ActiveOnly);
    return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    // Gathers every match before taking the first; the active scene is searched first and the kept
    // one last.
    const auto found = FindObjects([&](const SceneObject& object) { return object.tag == tag; });
    return found.empty() ? nullptr : found.front();
}
