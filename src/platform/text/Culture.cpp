#include "platform/text/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "platform/core/PerRun.h"
#include "platform/text/Strings.h"

namespace {

PerRun<std::optional<Culture>> current;

icu::Locale LocaleOf(const Culture& culture) {
    return culture.name.empty() ? icu::Locale::getRoot() : icu::Locale(culture.name.c_str());
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::Named(std::string_view name) {
    Culture culture{std::string(name)};
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(LocaleOf(culture), status);
    if (U_FAILURE(status)) return culture;
    culture.decimalSeparator = Utf8(symbols.getSymbol(symbols.kDecimalSeparatorSymbol));
    culture.groupSeparator = Utf8(symbols.getSymbol(symbols.kGroupingSeparatorSymbol));
    return culture;
}

Culture Culture::WithId(int id) {
    char name[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLocaleForLCID(static_cast<uint32_t>(id), name, sizeof name - 1, &status);
    return id == 0 || U_FAILURE(status) ? Invariant() : Named(Replace(name, "_", "-"));
}

int Culture::Id() const {
    return static_cast<int>(LocaleOf(*this).getLCID());
}

std::string Culture::Language() const {
    return LocaleOf(*this).getLanguage();
}

const Culture& Culture::Current() {
    if (!*current) {
        const std::string device = icu::Locale::getDefault().getBaseName();
        *current = device == "en_US_POSIX" || device == "c" ? Invariant() : Named(Replace(device, "_", "-"));
    }
    return **current;
}

void Culture::SetCurrent(Culture culture) {
    *current = std::move(culture);
}

std::string Culture::ToUpper(std::string_view text) const {
    return Utf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(*this)));
}

std::string Culture::ToLower(std::string_view text) const {
    return Utf8(icu::UnicodeString::fromUTF8(text).toLower(LocaleOf(*this)));
}
