#pragma once

#include <optional>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Enum.h"

/// How the picture goes from one virtual camera to the next.
struct CameraBlend {
    NESTED_ENUM(Style, Cut, EaseInOut, EaseIn, EaseOut, Linear);

    Style style = Style::EaseInOut;
    float time = 2;

    static void Describe(Type<CameraBlend>& type);

    /// How much of the new camera shows after `elapsed` seconds, from 0 to 1.
    float ShareAt(float elapsed) const;
};

/// Blends for particular pairs of cameras, which go by the names of their objects.
class CameraBlends : public DataAsset {
public:
    struct Rule {
        /// Empty stands for any camera.
        std::string from;
        std::string to;
        CameraBlend blend;

        static void Describe(Type<Rule>& type);
    };

    std::vector<Rule> blends;

    static void Describe(Type<CameraBlends>& type);

    /// A rule that names both cameras comes first, then one that names the new one, then the old one.
    std::optional<CameraBlend> Between(std::string_view from, std::string_view to) const;
};
