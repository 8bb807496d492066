#include "platform/core/Enum.h"

#include <algorithm>

#include "platform/text/Strings.h"

EnumInfo::EnumInfo(std::string_view declaration) {
    int value = 0;
    for (const std::string_view entry : Split(declaration, ',')) {
        const auto sides = Split(entry, '=');
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) value = std::stoi(std::string(sides[1]), nullptr, 0);
        members.push_back({Trim(sides[0]), value++});
    }
}

const EnumInfo::Member* EnumInfo::Find(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

const EnumInfo::Member* EnumInfo::Find(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}
