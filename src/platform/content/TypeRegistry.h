#pragma once

#include <filesystem>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/content/Type.h"

/// The types that content can name. Each folder adds its own through its `Register…` function.
class TypeRegistry {
public:
    using MakeFromFile = Ref<DataAsset> (*)(const std::filesystem::path& file);

    /// `Base` is its nearest described base, unless that is `Component` or `DataAsset`.
    template <class T, class Base = void>
    void Add(std::string name) {
        TypeInfo& type = Detail::EditableTypeOf<T>();
        if constexpr (!std::is_void_v<Base>) Detail::SetBase<T, Base>(type);
        type.name = std::move(name);
        types.emplace(type.name, &type);
        byId.emplace(*type.id, &type);
    }

    /// `hook` runs in each run before the first scene loads.
    void BeforeFirstScene(void (*hook)()) { loadTimeHooks.push_back(hook); }
    const std::vector<void (*)()>& LoadTimeHooks() const { return loadTimeHooks; }

    /// Files with this ending, such as ".svg", are assets too.
    void FileKind(std::string ending, MakeFromFile make) { fileKinds[std::move(ending)] = make; }
    const std::map<std::string, MakeFromFile>& FileKinds() const { return fileKinds; }

    /// By its short name, or by as much of its full name as tells it apart. Null if no one type fits.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& id) const;
    /// Raises a `ContentError` where `Find` gives null.
    const TypeInfo& Require(const Node& name) const;

    /// The added types, their bases and the records that their fields hold, each by a name of its own.
    std::map<std::string, const TypeInfo*> All() const;

private:
    std::vector<const TypeInfo*> Matches(std::string_view name) const;
    /// The one type under that short name, or null if it takes the longer search.
    const TypeInfo* Single(std::string_view name) const;
    /// A short name that no type has.
    bool Unknown(std::string_view name) const;

    std::multimap<std::string, const TypeInfo*, std::less<>> types;
    /// Content asks for a type by its C++ identity once for each object that it makes.
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    std::vector<void (*)()> loadTimeHooks;
    std::map<std::string, MakeFromFile> fileKinds;
};
