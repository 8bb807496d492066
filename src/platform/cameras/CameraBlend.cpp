/*
 * Turns elapsed time into the share of the new camera, and looks up the blend for a pair of camera
 * names. `Between` returns nothing when no rule fits, and the caller then supplies its own blend.
 */
#include "platform/cameras/CameraBlend.h"

#include "platform/content/Type.h"

void CameraBlend::Describe(Type<CameraBlend>& type) {
    type.Field("style", &CameraBlend::style).Field("time", &CameraBlend::time);
}

float CameraBlend::ShareAt(float elapsed) const {
    // This also keeps a `time` of 0 from reaching the division, as long as `elapsed` is not
    // negative.
    if (elapsed >= time) return 1;
    const float t = elapsed / time;
    switch (style) {
        case Style::EaseInOut: return SmoothStep(0, 1, t);
        case Style::EaseIn: return t * t;
        case Style::EaseOut: return t * (2 - t);
        case Style::Linear: return t;
        case Style::Cut: break;
    }
    return 1;
}

void CameraBlends::Rule::Describe(Type<Rule>& type) {
    type.Field("from", &Rule::from).Field("to", &Rule::to).Field("blend", &Rule::blend);
}

void CameraBlends::Describe(Type<CameraBlends>& type) {
    type.Field("blends", &CameraBlends::blends);
}

std::optional<CameraBlend> CameraBlends::Between(std::string_view from, std::string_view to) const {
    // From most to least specific. Within one level the first rule in the list wins.
    const std::pair<std::string_view, std::string_view> wanted[] = {
        {from, to}, {"", to}, {from, ""}, {"", ""}};
    for (const auto& [wantedFrom, wantedTo] : wanted) {
        for (const Rule& rule : blends) {
            if (rule.from == wantedFrom && rule.to == wantedTo) return rule.blend;
        }
    }
    return std::nullopt;
}
