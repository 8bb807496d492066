/*
 * Lets an object's enabled element replace parts of the wish that its text or group made, before a
 * layout group uses it.
 */
#include "platform/interface/layout/LayoutElement.h"

#include "platform/content/Type.h"

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Field("minWidth", &LayoutElement::minWidth).Field("minHeight", &LayoutElement::minHeight);
    type.Field("preferredWidth", &LayoutElement::preferredWidth);
    type.Field("preferredHeight", &LayoutElement::preferredHeight);
    type.Field("flexibleWidth", &LayoutElement::flexibleWidth);
    type.Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

LayoutWish LayoutElement::Overruled(const SceneObject& object, int axis, LayoutWish wish) {
    if (const auto element = object.Get<LayoutElement>(); element && element->IsEnabled()) {
        const LayoutWish own =
            axis == 0 ? LayoutWish{element->minWidth, element->preferredWidth, element->flexibleWidth}
                      : LayoutWish{element->minHeight, element->preferredHeight, element->flexibleHeight};
        // A preferred length goes first, as it resets the rest: {50, 80, 1} with a preferred 30
        // becomes {30, 30, 0}. An own min or flexible can then still change that.
        if (own.preferred >= 0) wish = {std::min(wish.min, own.preferred), own.preferred, 0};
        if (own.min >= 0) wish.min = own.min;
        if (own.flexible >= 0) wish.flexible = own.flexible;
    }
    // Preferred never ends below min: an own min of 40 with a preferred 30 gives 40 for both.
    return {std::max(wish.min, 0.0f), std::max({wish.preferred, wish.min, 0.0f}),
            std::max(wish.flexible, 0.0f)};
}
