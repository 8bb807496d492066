/*
 * Runs the game from launch to quitting. Construction opens the services and loads the first
 * scene, `RunFrame` then moves everything on in a fixed order, and `Quit` takes it all down. The
 * state of the run sits in one per-run value that the static methods share, and its `types`
 * pointer doubles as the sign that a run is under way.
 */
#include "platform/core/Application.h"

#include <cstdlib>
#include <random>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/cameras/CameraBrain.h"
#include "platform/content/Content.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/MainThread.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/interface/Interface.h"
#include "platform/particles/ParticleEffect.h"
#include "platform/physics/Physics.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/storage/Preferences.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/tween/Tween.h"

namespace {

struct Run {
    const TypeRegistry* types = nullptr;
    LaunchOptions options;
    bool focused = true;
    // Set while something covers the game; an empty one means no cover.
    std::function<void()> cover;
    bool quitRequested = false;
    bool quitting = false;
};
PerRun<Run> run;

std::filesystem::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "siren-shift";
    const char* home = std::getenv("HOME");
    if (!home) throw Error("There is no home folder to keep progress in: name one with --data");
    return std::filesystem::path(home) / ".local/share/siren-shift";
}

}  // namespace

Application::Application(const TypeRegistry& types, LaunchOptions options,
                         const std::function<void()>& prepare) {
    if (run->types) throw Error("The game is already running in this process");
    ResetPerRunState();
    *run = {&types, std::move(options)};
    try {
        Start(prepare);
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever `Start` had opened is
        // closed here.
        Quit();
        throw;
    }
}

Application::~Application() {
    Quit();
}

void Application::Start(const std::function<void()>& prepare) {
    // A reference, so the folder filled in below is also what `Options` returns.
    LaunchOptions& options = run->options;
    if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
    Preferences::Open(options.dataFolder);
    ContentFiles::Open(options.contentFolders);
    Random() = RandomStream(options.seed.value_or(std::random_device()()));
    Screen::SetSize({options.width, options.height});
    Scenes::Open();
    // The services above are open by now, but no load hook has run and no scene is loaded, so what
    // it sets holds for both.
    if (prepare) prepare();

    for (const auto hook : run->types->LoadTimeHooks()) Guarded(nullptr, hook);
    if (options.scene.empty()) return;
    Content::RequireScene(options.scene);
    Scenes::Load(options.scene);
    // `RunFrame` does this near its end; doing it here has the first scene in place before the
    // first frame.
    Scenes::ApplyRequests();
}

void Application::RunFrame() {
    // This comes before the cover, so a covered game without the focus does not call its cover
    // either.
    if (!run->focused) return;
    if (run->cover) return RunCoveredFrame();
    // A frame may hold several physics steps or none. Paused and covered frames return before
    // this, so the clock stands still for them.
    const int physicsSteps = Time::BeginFrame();
    Input::BeginFrame();
    Physics::NotifyMouse();
    Interface::HandleInput();
    MainThread::RunPosted();
    // Before the physics steps, so a component has started before its first per-frame hook.
    Lifecycle::StartPending();
    for (int step = 0; step < physicsSteps; ++step) RunPhysicsStep();
    Lifecycle::Run(FrameHook::EachFrame);
    Routines::ResumeWaiting();
    Tweens::Advance();
    TimelineDirector::AdvanceAll();
    Animator::AdvanceAll();
    ParticleEffect::AdvanceAll();
    Lifecycle::Run(FrameHook::AfterFrame);
    // Cameras come after the `AfterFrame` hooks, so they see where those left things.
    CameraBrain::AdvanceAll();
    Interface::UpdateLayout();
    Renderer::SendVisibilityNotices();
    Routines::ResumeAtEndOfFrame();
    // Routines resumed at the end of the frame can still use objects that are due to be destroyed.
    Lifecycle::DestroyPending();
    Scenes::ApplyRequests();
    AudioSource::AdvanceAll();
    Preferences::WriteIfDue();
}

void Application::RunCoveredFrame() {
    Lifecycle::StartPending();
    // Calls a copy, because the cover may call `SetCover` and replace the function while it is
    // running.
    Guarded(nullptr, std::function(run->cover));
    Input::BeginFrame();
    Interface::HandleInput();
    Interface::UpdateLayout();
}

void Application::RunPhysicsStep() {
    Time::clock->inPhysicsStep = true;
    // The hooks run before the step, so what they change counts in that same step.
    Lifecycle::Run(FrameHook::PhysicsStep);
    Physics::Step();
    Time::clock->inPhysicsStep = false;
}

// Also runs after a failed start, so each call here must cope with services that never opened.
void Application::Quit() {
    run->quitting = true;
    Lifecycle::NotifyAll([](Component& component) { component.WhenQuitting(); });
    Lifecycle::DestroyEverything();
    // Closed only after everything is destroyed, so preferences are still open to the
    // `WhenQuitting` and `WhenDestroyed` hooks.
    Preferences::Close();
    // Clears `types` and `quitting` too, which lets another `Application` be made in this process.
    ResetPerRunState();
    MainThread::DropPosted();
}

void Application::SetFocused(bool focused) {
    // Must be read before the change, since `NotifyPause` compares the two states.
    const bool wasPaused = IsPaused();
    run->focused = focused;
    NotifyPause(wasPaused);
}

void Application::SetCover(std::function<void()> eachFrame) {
    const bool wasPaused = IsPaused();
    run->cover = std::move(eachFrame);
    NotifyPause(wasPaused);
}

void Application::NotifyPause(bool wasPaused) {
    // Focus and cover can overlap: losing the focus under a cover leaves the game paused, so the
    // hooks are not called again.
    if (IsPaused() == wasPaused) return;
    // The state has just flipped, so a game that was paused now runs and has the focus.
    const bool focused = wasPaused;
    if (!focused) Input::ReleaseAll();
    if (!focused) AudioDevice::Play({});
    Lifecycle::NotifyAll([&](Component& component) { component.WhenFocusChanged(focused); });
    Lifecycle::NotifyAll([&](Component& component) { component.WhenPauseChanged(!focused); });
    // No frame may follow: a game that is out of sight is often ended without warning.
    Preferences::Flush();
    Preferences::WriteIfDue();
}

bool Application::IsPaused() {
    return !run->focused || run->cover;
}

void Application::RequestQuit() {
    // Only raises a flag: the frame under way runs to its end.
    run->quitRequested = true;
}

bool Application::IsQuitRequested() {
    return run->quitRequested;
}

bool Application::IsQuitting() {
    return run->quitting;
}

const LaunchOptions& Application::Options() {
    return run->options;
}

const TypeRegistry& Application::Types() {
    // Outside a run there is no registry to refer to, whereas `Options` would give default
    // options.
    if (!run->types) throw Error("The game is not running");
    return *run->types;
}
