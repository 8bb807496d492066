#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The conventions of a language and region for writing numbers and changing case.
struct Culture {
    static const Culture& Invariant();
    /// By a name such as "es-ES".
    static Culture Named(std::string_view name);
    /// By its numeric id, such as 10 for Spanish; the invariant culture for an unknown one.
    static Culture WithId(int id);
    /// The device's, until it is set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);
    static std::vector<Culture> All();

    /// 0 if it has none.
    int Id() const;
    /// The code of its language, such as "es".
    std::string Language() const;
    std::string EnglishName() const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// Changes the first letter only, wherever it stands.
    std::string FirstLetterToUpper(std::string_view text) const;
    /// A word that is all capitals is taken for an acronym, and stays so.
    std::string ToTitleCase(std::string_view text) const;

    /// Empty for the invariant culture.
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};
