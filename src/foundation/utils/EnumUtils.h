#pragma once

#include <algorithm>

#include "platform/core/Enum.h"
#include "platform/text/Culture.h"

namespace Utils {

/// Another name for a member. An enumeration lists them in a function beside it,
/// `std::vector<FieldAliasAttribute<E>> AliasesOf(E)`.
template <class E>
struct FieldAliasAttribute {
    E member;
    std::string AliasName;
};

namespace EnumUtils {

/// In lower case.
template <DescribedEnum T>
std::vector<std::string> AliasNames(int member) {
    std::vector<std::string> names;
    if constexpr (requires { AliasesOf(T{}); }) {
        for (const FieldAliasAttribute<T>& alias : AliasesOf(T{})) {
            if (alias.member == static_cast<T>(member))
                names.push_back(Culture::Invariant().ToLower(alias.AliasName));
        }
    }
    return names;
}

/// The first member with that name or alias, in any case.
template <DescribedEnum T>
std::optional<T> Match(std::string_view text) {
    const std::string wanted = Culture::Invariant().ToLower(text);
    for (const auto& [name, value] : EnumOf<T>().members) {
        if (Culture::Invariant().ToLower(name) == wanted ||
            std::ranges::count(AliasNames<T>(value), wanted) > 0) {
            return static_cast<T>(value);
        }
    }
    return std::nullopt;
}

template <DescribedEnum T>
T ToEnum(std::string_view text) {
    return Match<T>(text).value_or(T{});
}

/// The first alias, in lower case, of the member that `text` names; empty if there is none.
template <DescribedEnum T>
std::string ToAlias(std::string_view text) {
    const auto member = Match<T>(text);
    const auto aliases = member ? AliasNames<T>(static_cast<int>(*member)) : std::vector<std::string>();
    return aliases.empty() ? "" : aliases.front();
}

}  // namespace EnumUtils
}  // namespace Utils
