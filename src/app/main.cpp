#include <chrono>
#include <csignal>
#include <thread>

#include "app/Register.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

void Play(Application& application) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    while (!interrupted && !Application::IsQuitRequested()) {
        application.RunFrame();
        std::this_thread::sleep_for(std::chrono::duration<double>(Time::FrameLength));
    }
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    if (const auto status = ParseCommandLine(argc, argv, "Siren Shift", options)) return *status;
    const TypeRegistry types = GameTypes();
    const bool played = Guarded(nullptr, [&] {
        Application application(types, options);
        AudioDevice::Open();
        Play(application);
    });
    return played ? 0 : 1;
}
