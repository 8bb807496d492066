/*
 * Keeps the run's quality level and its multisampling switch.
 */
#include "platform/render/Quality.h"

#include <algorithm>

#include "platform/core/PerRun.h"

namespace Quality {
namespace {

struct Settings {
    int level = Highest;
    bool multisampled = true;
};
PerRun<Settings> settings;

}  // namespace

int Level() {
    return settings->level;
}

void SetLevel(int level, bool applyExpensiveChanges) {
    settings->level = std::clamp(level, 0, Highest);
    // The two can part: SetLevel(0, false) at the start gives level 0 with multisampling still on.
    if (applyExpensiveChanges) settings->multisampled = settings->level == Highest;
}

bool IsMultisampled() {
    return settings->multisampled;
}

}  // namespace Quality
