/*
 * Answers from the run's options and fixed values, without asking any hardware.
 */
#include "platform/vendors/Device.h"

#include "platform/core/Application.h"
#include "platform/core/MainThread.h"

namespace Device {

bool IsOnline() {
    return !Application::Options().offline;
}

std::string UniqueId() {
    // Only the absolute path counts, not what the folder holds, so a moved folder gets another id.
    return std::to_string(
        std::filesystem::hash_value(std::filesystem::absolute(Application::Options().dataFolder)));
}

void RequestAdvertisingId(std::function<void(const std::string&, bool, const std::string&)> answer) {
    MainThread::Post([answer] { answer("", false, "this device has no advertising identifier"); });
}

}  // namespace Device
