#pragma once

#include "foundation/kit/LazySingleton.h"
#include "platform/render/Material.h"

/// Tints a shared material with a random theme colour for as long as it exists.
class ColorManager final : public Wendrel::LazySingleton<ColorManager> {
public:
    struct ColorData {
        static void Describe(Type<ColorData>& type);

        /// The sum of its four channels, each from 0 to 255.
        int Value() const;
        /// Not an order: 1 if the two have the same `Value`, else 0.
        int CompareTo(const ColorData& other) const { return Value() == other.Value(); }

        Color color;
    };

    NESTED_ENUM(Colors, Player, Other);

    std::vector<ColorData> obstacleColors;
    Ref<Material> globalMaterial;
    std::string colorProperty = "_ColorLow";
    std::string colorProperty2 = "_ColorHigh";

    static void Describe(Type<ColorManager>& type);

    ColorData GetRandomColor() const;
    /// None comes twice until all have come.
    ColorData GetRandomUniqueColor();
    /// Each is drawn once, and differs from the other.
    ColorData PlayerColorData();
    ColorData OtherColorData();
    ColorData GetColor(Colors which);

    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    ColorData DrawnOnce(std::optional<ColorData>& drawn);
    void SetProperties(Color color);

    Color _materialOriginalColor;
    std::vector<ColorData> _availableColorDataList;
    std::optional<ColorData> _playerColorData;
    std::optional<ColorData> _otherColorData;
};
