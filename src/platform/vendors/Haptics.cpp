/*
 * Turns a haptic pattern into controller rumble. Haptics::Play drops the request while the run's
 * switch is off, and otherwise hands it to the run's HapticService; the local one looks the
 * pattern up in a table and rumbles each controller that it can open.
 */
#include "platform/vendors/Haptics.h"

#include <SDL2/SDL.h>

#include "platform/vendors/Vendor.h"

namespace {

// Holds the negative, so that a fresh false leaves haptics on.
PerRun<bool> switchedOff;

class ControllerRumble final : public HapticService {
public:
    void Play(HapticPattern pattern) override {
        struct Rumble {
            Uint16 low;
            Uint16 high;
            Uint32 milliseconds;
        };
        // One row per HapticPattern, in the order of the enum: Heavy is 5, which gives 55000,
        // 45000 and 80 ms. A pattern added in the middle needs its row at the same place.
        static constexpr Rumble Rumbles[] = {{30000, 30000, 160}, {60000, 20000, 280}, {15000, 45000, 140},
                                             {0, 20000, 30},      {20000, 30000, 50},  {55000, 45000, 80},
                                             {25000, 25000, 60},  {40000, 40000, 400}, {0, 12000, 15}};
        const auto index = static_cast<size_t>(pattern);
        if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) || index >= std::size(Rumbles)) return;
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            // Left open, as closing it would cut the rumble short.
            SDL_GameController* controller =
                SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
            // Stays null for a joystick that SDL has no controller mapping for, which is then
            // skipped.
            if (!controller) controller = SDL_GameControllerOpen(device);
            const auto [low, high, milliseconds] = Rumbles[index];
            if (controller) SDL_GameControllerRumble(controller, low, high, milliseconds);
        }
    }
};

}  // namespace

std::shared_ptr<HapticService> HapticService::MakeLocal() {
    return std::make_shared<ControllerRumble>();
}

void Haptics::Play(HapticPattern pattern) {
    if (!*switchedOff) Vendor<HapticService>()->Play(pattern);
}

void Haptics::SetEnabled(bool enabled) {
    *switchedOff = !enabled;
}
