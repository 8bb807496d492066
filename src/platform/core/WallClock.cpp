/*
 * Tells the time either from the device or from the frames run, with an offset added in both
 * cases. `FollowFrames` switches the source for the run, and `Advance` only shifts the offset.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

#include "platform/core/PerRun.h"
#include "platform/core/Time.h"

namespace WallClock {
namespace {

struct Setting {
    bool followsFrames = false;
    double offset = 0;
};
PerRun<Setting> setting;

}  // namespace

DateTime UtcNow() {
    if (setting->followsFrames) return {Time::ExactUnscaledNow() + setting->offset};
    const std::chrono::duration<double> device = std::chrono::system_clock::now().time_since_epoch();
    return {device.count() + setting->offset};
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    const auto whole = static_cast<std::time_t>(utc.seconds);
    std::tm local{};
    localtime_r(&whole, &local);
    // `tm_gmtoff` counts seconds east of UTC, 3600 for one hour. Adding it to `utc` keeps the
    // fraction that `whole` lost.
    return utc + static_cast<double>(local.tm_gmtoff);
}

// Replaces the offset, including earlier calls of `Advance`. At frame 60, a `utc` of 100 stores
// 99, so the clock reads 100 now.
void FollowFrames(DateTime utc) {
    *setting = {true, utc.seconds - Time::ExactUnscaledNow()};
}

void Advance(double seconds) {
    setting->offset += seconds;
}

}  // namespace WallClock
