#include <chrono>
#include <csignal>
#include <thread>

#include "app/Register.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/render/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* Title = "Siren Shift";
constexpr auto FrameLength =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::FrameLength));
/// After a longer stall the game goes on from where it was, rather than rushing through what was missed.
constexpr int MostFramesPerPicture = 8;

volatile std::sig_atomic_t interrupted = 0;

/// Runs sixty frames a second and draws as many of them as there is time for.
void Play(Application& application, Window& window) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    Clock::time_point due = Clock::now();
    while (!interrupted && !Application::IsQuitRequested()) {
        window.PollEvents();
        const Clock::time_point now = Clock::now();
        due = std::max(due, now - FrameLength * (MostFramesPerPicture - 1));
        for (; due <= now && !Application::IsQuitRequested(); due += FrameLength) application.RunFrame();
        window.Draw();
        // A paused game hardly changes, so it is drawn seldom.
        std::this_thread::sleep_until(Application::IsPaused() ? now + FrameLength * 4 : due);
    }
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    if (const auto status = ParseCommandLine(argc, argv, Title, options)) return *status;
    const TypeRegistry types = GameTypes();
    const bool played = Guarded(nullptr, [&] {
        Window window(Title, {options.width, options.height});
        Application application(types, options, [&] { window.PrepareRun(); });
        AudioDevice::Open();
        Play(application, window);
    });
    return played ? 0 : 1;
}
