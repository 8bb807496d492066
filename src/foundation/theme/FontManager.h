/*
 * Keeps the authored fonts and finds one by comparing its asset name with the name of the
 * enumeration's member.
 */
#pragma once

#include "foundation/kit/LazySingleton.h"
#include "platform/content/Type.h"
#include "platform/interface/graphics/Font.h"

DESCRIBED_ENUM(FontType, RoundedBold, RoundedRegular, RoundedSemiBold);

class FontManager final : public Wendrel::LazySingleton<FontManager> {
public:
    std::vector<Ref<Font>> fonts;

    static void Describe(Type<FontManager>& type) { type.Field("fonts", &FontManager::fonts); }

    /// The font whose file is named as the type is, or none.
    Ref<Font> GetFont(FontType fontType) const {
        // Empty entries are passed over and the first match wins. The comparison is exact, so
        // renaming a member or its font asset breaks the lookup.
        for (const Ref<Font> font : fonts) {
            if (font && font->AssetName() == EnumName(fontType)) return font;
        }
        return {};
    }
};
