#pragma once

#include <functional>
#include <string>

/// What the outside services ask of the device.
namespace Device {

/// False with `--offline`.
bool IsOnline();
/// Stays the same for a data folder.
std::string UniqueId();

/// Answers in a later frame. The id is of no use unless `error` is empty.
void RequestAdvertisingId(
    std::function<void(const std::string& id, bool trackingAllowed, const std::string& error)> answer);

}  // namespace Device
