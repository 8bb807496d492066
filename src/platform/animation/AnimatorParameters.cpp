/*
 * Keeps named numbers in a flat list that is scanned from the front; setting an unknown name
 * appends it, so names stay unique. Used triggers wait in a second list and go back to 0 together.
 */
#include "platform/animation/AnimatorParameters.h"

const float* AnimatorParameters::Find(std::string_view name) const {
    for (const auto& [known, value] : values) {
        if (known == name) return &value;
    }
    return nullptr;
}

float AnimatorParameters::Get(std::string_view name) const {
    const float* value = Find(name);
    return value ? *value : 0;
}

void AnimatorParameters::Set(std::string_view name, float value) {
    if (const float* held = Find(name)) {
        *const_cast<float*>(held) = value;
    } else {
        values.emplace_back(name, value);
    }
}

void AnimatorParameters::ClearUsedTriggers() {
    for (const std::string& trigger : used) Set(trigger, 0);
    used.clear();
}
