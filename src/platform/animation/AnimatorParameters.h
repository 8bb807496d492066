#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The named numbers that steer controllers. A truth value is 0 or 1, and so is a trigger, which stays set
/// until a transition has used it.
class AnimatorParameters {
public:
    /// Null if it was never set.
    const float* Find(std::string_view name) const;
    /// 0 if it was never set.
    float Get(std::string_view name) const;
    void Set(std::string_view name, float value);

    /// The trigger stays set for the rest of the frame, so that every layer sees it.
    void MarkUsed(std::string_view trigger) { used.emplace_back(trigger); }
    void ClearUsedTriggers();

private:
    std::vector<std::pair<std::string, float>> values;
    std::vector<std::string> used;
};
