/*
 * Fills the popup's picture block from a record: sprite, sizes, background, shine and caption. The
 * sprite lookup decides whether the block is seen at all, and useBackground decides which sizes
 * the background's layout takes.
 */
#include "ui/popup/PopupImage.h"

#include "foundation/Constants.h"
#include "foundation/utils/StringExtensions.h"
#include "ui/widgets/UIAtlasController.h"

PopupImage::Settings PopupImage::Settings::GetDefaultCoinsRewards(int coins) {
    Settings settings{.useBackground = true,
                      .imageWidth = 45,
                      .imageHeight = 65,
                      .imageBGWidth = 250,
                      .imageBGHeight = 65,
                      .spriteName = "cash_icon"};
    // Only three caption fields are set, so the left alignment from DefaultLeftCentered stays.
    settings.textSetting.text = Utils::StringExtensions::FormatNumberOverTenMillion(coins);
    settings.textSetting.color = Constants::Colors::Greyed;
    settings.textSetting.fontSize = 36;
    return settings;
}

void PopupImage::Describe(Type<PopupImage>& type) {
    using P = PopupImage;
    type.Field("image", &P::image)
        .Field("background", &P::background)
        .Field("text", &P::text)
        .Field("UiShiny", &P::UiShiny);
    type.Field("imageLayoutElement", &P::imageLayoutElement)
        .Field("imageBGLayoutElement", &P::imageBGLayoutElement);
}

void PopupImage::SetData(const Settings& settings) const {
    image->sprite = UIAtlasController::Instance()->GetSprite(settings.spriteName);
    // The parent is switched, not the picture alone, so the whole block goes when there is no
    // sprite.
    image->Owner()->Parent()->SetActive(bool(image->sprite));
    image->GetRect().pivot = settings.imagePivot;
    image->color = settings.imageColor;
    imageLayoutElement->preferredHeight = settings.imageHeight;
    imageLayoutElement->preferredWidth = settings.imageWidth;
    // Without a background its layout element takes the picture's size, so it reserves no extra
    // room. The coin preset asks for 250 by 65, and with useBackground off it would get 45 by 65.
    imageBGLayoutElement->preferredHeight =
        settings.useBackground ? settings.imageBGHeight : settings.imageHeight;
    imageBGLayoutElement->preferredWidth =
        settings.useBackground ? settings.imageBGWidth : settings.imageWidth;
    background->SetEnabled(settings.useBackground);
    text.SetData(settings.textSetting);
    UiShiny->SetEnabled(settings.useShine);
}
