#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members content can name. Values, where given, are integer literals.
#define DESCRIBED_ENUM(Name, ...) DETAIL_ENUM(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define NESTED_ENUM(Name, ...) DETAIL_ENUM(friend, Name, __VA_ARGS__)

#define DETAIL_ENUM(linkage, Name, ...)                                         \
    enum class Name { __VA_ARGS__ };                                            \
    [[maybe_unused]] linkage constexpr std::string_view DeclaredMembers(Name) { \
        return #__VA_ARGS__;                                                    \
    }                                                                           \
    static_assert(true)

template <class E>
concept DescribedEnum = requires(E value) { DeclaredMembers(value); };

/// The members of an enumeration, in the order of declaration.
struct EnumInfo {
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumInfo(std::string_view declaration);

    const Member* Find(std::string_view name) const;
    const Member* Find(int value) const;
    /// The member's name, or the number if no member has it.
    std::string NameOf(int value) const;

    std::vector<Member> members;
};

template <DescribedEnum E>
const EnumInfo& EnumOf() {
    static const EnumInfo info(DeclaredMembers(E{}));
    return info;
}

template <DescribedEnum E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumInfo::Member* member = EnumOf<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}
