#pragma once

#include "minigames/timing/BarTweenHelper.h"
#include "platform/interface/graphics/Image.h"

/// The segment of a timing bar that shows one zone.
class SliderImageItemController final : public Component {
public:
    Ref<Image> sectionImageBackground;
    Ref<Image> imageIcon;
    Ref<Text> displayText;

    static void Describe(Type<SliderImageItemController>& type);

    void Initialize(float rectTransformWidth, const BarTweenHelper::SliderZone& zone);
};

/// Fills its row with a segment for each zone. They go when it is disabled.
class SliderImagesManager final : public Component {
public:
    Ref<SliderImageItemController> sourceSectionTemplate;

    static void Describe(Type<SliderImagesManager>& type);

    void InitializeArray(const std::vector<BarTweenHelper::SliderZone>& zones);
    Ref<SliderImageItemController> GetUIElement(const BarTweenHelper::SliderZone& zone);
    void DestroyAndNullifyArray();

    void WhenDisabled() override { DestroyAndNullifyArray(); }

private:
    std::vector<Ref<SliderImageItemController>> sliderControllers;
};
