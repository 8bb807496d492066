/*
 * Describes `onClick`, the one field that a button adds to `Pressable`.
 */
#include "platform/interface/controls/Button.h"

#include "platform/content/Type.h"

void Button::Describe(Type<Button>& type) {
    type.Field("onClick", &Button::onClick);
}
