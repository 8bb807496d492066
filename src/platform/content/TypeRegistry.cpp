/*
 * Maps the names and C++ identities of types to their descriptions, for content that names types
 * as text. Exact short names get a quick lookup; dotted or shared ones go through the longer
 * search in `Matches`. `Find` answers null when no single type fits, and `Require` turns the same
 * outcome into an error.
 */
#include "platform/content/TypeRegistry.h"

#include <deque>
#include <set>

TypeInfo& Detail::NewTypeInfo(const std::type_info& id) {
    // A deque keeps its elements in place as it grows, so references handed out earlier stay
    // valid. It is never destroyed, so they also outlive other statics.
    static auto* all = new std::deque<TypeInfo>();
    TypeInfo& info = all->emplace_back();
    info.id = &id;
    info.fullName = FullTypeName(id);
    // Template arguments are cut off first, since they may hold dots of their own: "a.Box<b.Item>"
    // becomes "a.Box", then "Box".
    const std::string bare = info.fullName.substr(0, info.fullName.find('<'));
    info.name = bare.substr(bare.rfind('.') + 1);
    return info;
}

std::vector<const TypeInfo*> TypeRegistry::Matches(std::string_view name) const {
    std::vector<const TypeInfo*> matches;
    const auto add = [&](std::string_view registered, bool byFullName) {
        for (auto [entry, end] = types.equal_range(registered); entry != end; ++entry) {
            const TypeInfo* type = entry->second;
            // The added dots make only whole parts match: "b.Door" fits "a.b.Door" but not
            // "a.xb.Door".
            if (!byFullName || ('.' + type->fullName).ends_with(fmt::format(".{}", name)))
                matches.push_back(type);
        }
    };
    add(name, false);
    if (matches.empty()) add(name.substr(name.rfind('.') + 1), true);
    // A full name that matches exactly wins, so a type outside any namespace can be named even if
    // others share its short name.
    const auto exact = std::ranges::find(matches, name, &TypeInfo::fullName);
    return exact == matches.end() ? matches : std::vector{*exact};
}

const TypeInfo* TypeRegistry::Single(std::string_view name) const {
    // Content names most types by a short name that only one type has, and asks for them once a field.
    if (name.find('.') != std::string_view::npos) return nullptr;
    const auto [entry, end] = types.equal_range(name);
    return entry != end && std::next(entry) == end ? entry->second : nullptr;
}

bool TypeRegistry::Unknown(std::string_view name) const {
    return name.find('.') == std::string_view::npos && types.find(name) == types.end();
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    if (const TypeInfo* single = Single(name)) return single;
    // Without a dot, `Matches` would look up this same key twice and find nothing.
    if (Unknown(name)) return nullptr;
    const auto matches = Matches(name);
    return matches.size() == 1 ? matches.front() : nullptr;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Require(const Node& name) const {
    if (const TypeInfo* single = name.IsScalar() ? Single(name.text) : nullptr) return *single;
    const auto matches = Matches(name.AsText());
    if (matches.size() == 1) return *matches.front();
    // Zero and one are ruled out by now, so there are at least two matches to name.
    if (!matches.empty())
        name.Fail("\"{}\" may be {} or {}", name.text, matches[0]->fullName, matches[1]->fullName);
    std::vector<std::string_view> known;
    for (const auto& entry : types) known.push_back(entry.first);
    name.Fail("there is no type \"{}\"{}", name.text, Suggestion(name.text, known));
}

std::map<std::string, const TypeInfo*> TypeRegistry::All() const {
    // The added types are queued first, so they claim the short names before the bases and records
    // found through them.
    std::deque<const TypeInfo*> waiting;
    for (const auto& entry : types) waiting.push_back(entry.second);
    std::set<const TypeInfo*> seen;
    std::map<std::string, const TypeInfo*> all;
    for (; !waiting.empty(); waiting.pop_front()) {
        const TypeInfo* type = waiting.front();
        // A type without a base queues a null. The set also ends cycles, such as a record whose
        // field holds its own type.
        if (!type || !seen.insert(type).second) continue;
        if (!all.emplace(type->name, type).second) all.emplace(type->fullName, type);
        waiting.push_back(type->base);
        for (const MemberInfo& member : type->members) waiting.push_back(member.codec->record());
    }
    return all;
}
