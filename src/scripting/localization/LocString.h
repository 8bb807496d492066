#pragma once

#include <string>

#include "platform/core/Enum.h"

template <class T>
class Type;

namespace Tessarin::Localization {

/// A text in the main language, which may be bound to an entry of the translations. Content may write just
/// the text.
struct LocString {
    NESTED_ENUM(PostProcess, None, FirstUppercase, TitleCase, AllUppercase, AllLowercase);

    LocString() = default;
    explicit LocString(std::string content) : content(std::move(content)) {}

    static void Describe(Type<LocString>& type);

    /// In the current language, ready to be shown.
    std::string GetText() const;
    std::string PostProcessContent(std::string_view text) const;

    std::string content;
    PostProcess postProcess = PostProcess::None;
    /// 0 for a text that is not translated.
    int translationID = 0;
};

}  // namespace Tessarin::Localization
