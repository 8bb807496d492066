/*
 * Holds number separators and case rules for a named locale, with ICU as the source. A Culture
 * stores just a name and two separators, and operations that need more build an ICU locale from
 * the name again, an empty name meaning the root locale. WithId, Current and All turn ICU's
 * underscores into hyphens and go through Named, which reads the separators. The current culture
 * is one shared value that Current fills from the device at first use, unless SetCurrent came
 * before.
 */
#include "platform/text/Culture.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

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

/// Where the first character at or after `from` that passes `test` stands; the text's length if none does.
int32_t FindCharacter(const icu::UnicodeString& text, int32_t from, bool (*test)(UChar32)) {
    while (from < text.length() && !test(text.char32At(from))) from = text.moveIndex32(from, 1);
    return from;
}

bool IsLetter(UChar32 character) {
    return u_isalpha(character);
}

// Apostrophes and combining marks stay inside a word, so that "don't" becomes "Don't" and not
// "Don'T".
bool EndsWord(UChar32 character) {
    return !u_isalnum(character) && character != U'\'' && u_charType(character) != U_NON_SPACING_MARK;
}

// The letter may take one or two UTF-16 units, hence U16_LENGTH. The mapping is one character to
// one, so "ß" stays as it is here, whereas ToUpper makes it "SS".
void Capitalise(icu::UnicodeString& text, int32_t at) {
    const UChar32 letter = text.char32At(at);
    text.replace(at, U16_LENGTH(letter), u_toupper(letter));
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
    // On failure the culture keeps its name and the default "." and ",".
    if (U_FAILURE(status)) return culture;
    culture.decimalSeparator = Utf8(symbols.getSymbol(symbols.kDecimalSeparatorSymbol));
    culture.groupSeparator = Utf8(symbols.getSymbol(symbols.kGroupingSeparatorSymbol));
    return culture;
}

Culture Culture::WithId(int id) {
    char name[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    // The buffer starts zeroed and ICU is told it is one byte shorter, so the name stays
    // terminated even if it fills the space.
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

std::string Culture::FirstLetterToUpper(std::string_view text) const {
    icu::UnicodeString characters = icu::UnicodeString::fromUTF8(text);
    const int32_t first = FindCharacter(characters, 0, IsLetter);
    if (first < characters.length()) Capitalise(characters, first);
    return Utf8(characters);
}

std::string Culture::ToTitleCase(std::string_view text) const {
    const icu::UnicodeString characters = icu::UnicodeString::fromUTF8(text);
    std::string titled;
    for (int32_t at = 0; at < characters.length();) {
        // Each round takes what stands before a word along with it: "the NBA final" is cut into
        // "the", " NBA" and " final". With no letter left, both searches give the length and the
        // tail is copied as it is.
        const int32_t end = FindCharacter(characters, FindCharacter(characters, at, IsLetter), EndsWord);
        const std::string word = Utf8(characters.tempSubStringBetween(at, end));
        titled += word == ToUpper(word) ? word : FirstLetterToUpper(ToLower(word));
        at = end;
    }
    return titled;
}

std::vector<Culture> Culture::All() {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    std::vector<Culture> all;
    for (int32_t i = 0; i < count; ++i) all.push_back(Named(Replace(locales[i].getName(), "_", "-")));
    return all;
}

std::string Culture::EnglishName() const {
    icu::UnicodeString english;
    return Utf8(LocaleOf(*this).getDisplayName(icu::Locale::getEnglish(), english));
}
