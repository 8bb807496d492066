/*
 * Builds the row of segments that pictures a timing bar's zones, and takes it down again. A
 * rebuild first destroys the old segments, then copies the template once for each zone and hands
 * the copy the row's width, from which it sizes and fills itself. The list of copies is the only
 * state, and it is emptied before the copies are destroyed.
 */
#include "minigames/timing/SliderImagesManager.h"

#include "platform/content/Copy.h"
#include "platform/content/Type.h"
#include "platform/interface/RectTransform.h"

void SliderImageItemController::Describe(Type<SliderImageItemController>& type) {
    using Self = SliderImageItemController;
    type.Field("sectionImageBackground", &Self::sectionImageBackground)
        .Field("imageIcon", &Self::imageIcon)
        .Field("displayText", &Self::displayText);
}

void SliderImageItemController::Initialize(float rectTransformWidth, const BarTweenHelper::SliderZone& zone) {
    // The zone's span is taken as a share of the row: a zone from 0.25 to 0.5 in a row 400 wide
    // gets a segment 100 wide.
    sectionImageBackground->Owner()->Get<RectTransform>()->SetLength(0,
                                                                     zone.SizeRatio() * rectTransformWidth);
    sectionImageBackground->color = zone.BackgroundColor();
    sectionImageBackground->sprite = zone.BackgroundSprite();
    imageIcon->sprite = zone.IconSprite();
    // Without an icon the image is made clear, whatever colour the zone gives.
    imageIcon->color = zone.IconSprite() ? zone.IconColor() : Color::Clear();
    displayText->text = zone.TextToDisplay();
    displayText->color = zone.TextColor();
}

void SliderImagesManager::Describe(Type<SliderImagesManager>& type) {
    type.Field("sourceSectionTemplate", &SliderImagesManager::sourceSectionTemplate);
}

void SliderImagesManager::InitializeArray(const std::vector<BarTweenHelper::SliderZone>& zones) {
    DestroyAndNullifyArray();
    for (const BarTweenHelper::SliderZone& zone : zones) sliderControllers.push_back(GetUIElement(zone));
}

Ref<SliderImageItemController> SliderImagesManager::GetUIElement(const BarTweenHelper::SliderZone& zone) {
    const Ref<SliderImageItemController> segment = CopyOf(sourceSectionTemplate, Owner());
    segment->Initialize(Owner()->Get<RectTransform>()->Size().x, zone);
    return segment;
}

void SliderImagesManager::DestroyAndNullifyArray() {
    for (const Ref<SliderImageItemController> segment : std::exchange(sliderControllers, {})) {
        if (segment) Destroy(segment->Owner());
    }
}
