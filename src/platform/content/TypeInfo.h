#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Value.h"

class Reader;
struct Node;

/// The hooks for which only the components that override them are listed.
enum class FrameHook { PhysicsStep, EachFrame, AfterFrame, Started };

constexpr uint8_t Bit(FrameHook hook) {
    return static_cast<uint8_t>(1 << static_cast<int>(hook));
}

/// How a value is written: as content has it, or as a stored record does.
enum class Form { Content, Record };

/// `Coding<T>` for a value whose type is known only at run time.
struct Codec {
    void (*read)(void* value, const Node& node, Reader& reader);
    Node (*write)(const void* value, Form form);
    void (*copy)(void* to, const void* from);
    /// The described record that it is or holds, if any.
    const TypeInfo* (*record)();

    // These are null for a type that no `Value` can carry.
    Value (*readValue)(const Node& node, Reader& reader) = nullptr;
    Value (*box)(const void* value) = nullptr;
    void (*assign)(void* to, const Value& value) = nullptr;
    bool (*accepts)(const Value& value) = nullptr;
};

/// A field, which is loaded, copied and recorded, or a property, which is only got and set.
struct MemberInfo {
    bool IsField() const { return offset >= 0; }
    bool IsSettable() const { return codec->assign && (setter || IsField()); }

    // `self` is the part of an instance that is of the declaring type.
    Node Show(void* self) const;
    Value Get(void* self) const;
    void Set(void* self, const Value& value) const;

    std::string_view name;
    const Codec* codec = nullptr;
    ptrdiff_t offset = -1;
    /// Hands the property's value to `use`.
    std::function<void(void* self, const std::function<void(const void*)>& use)> getter;
    std::function<Value(void* self, std::span<const Value> arguments)> setter;
};

struct OperationInfo {
    std::string_view name;
    std::vector<const Codec*> parameters;
    bool isStatic = false;
    std::function<Value(void* self, std::span<const Value> arguments)> invoke;
};

/// A member or an operation, and the type that declares it.
template <class Info>
struct Declared {
    const TypeInfo* in = nullptr;
    const Info* info = nullptr;
};

/// What is known of a type at run time. `Type<T>` fills it in and `TypeOf<T>()` gives it.
struct TypeInfo {
    enum class Family { Record, Component, Asset, SceneObject, Other };

    bool IsAbstract() const { return !makeObject && !makeRecord; }
    bool Includes(Object& object) const { return PartOf(object) != nullptr; }
    /// The part of `object` that is of this type, or null.
    void* PartOf(Object& object) const { return cast ? cast(object) : nullptr; }
    /// The part of an instance of this type that is a `wanted`, or null.
    void* Upcast(void* instance, const TypeInfo& wanted) const;
    bool IsA(const TypeInfo& other) const { return this == &other || (base && base->IsA(other)); }

    /// Both raise an error for an abstract type.
    Object& MakeObject() const;
    AnyRecord MakeRecord() const;

    // These include what is inherited.
    Declared<MemberInfo> FindMember(std::string_view memberName) const;
    std::vector<Declared<OperationInfo>> FindOperations(std::string_view operationName) const;
    std::vector<std::string_view> FieldNames() const;

    // These take whole instances of this type.
    void Read(void* instance, const Node& node, Reader& reader) const;
    Node Write(const void* instance, Form form) const;
    void CopyFields(void* to, const void* from) const;

    const std::type_info* id = nullptr;
    std::string name;
    /// With its namespaces, joined by dots.
    std::string fullName;
    Family family = Family::Record;
    bool described = false;
    uint8_t frameHooks = 0;
    const TypeInfo* base = nullptr;
    ptrdiff_t baseOffset = 0;

    std::vector<MemberInfo> members;
    std::vector<OperationInfo> operations;
    std::function<bool(void* instance, const Node& node, Reader& reader)> shortForm;
    std::function<Node(const void* instance)> storedForm;
    std::function<bool(void* instance, const Node& node, Reader& reader)> storedRead;
    std::function<void(void* instance)> afterRead;

    Object* (*makeObject)() = nullptr;
    std::shared_ptr<void> (*makeRecord)() = nullptr;
    void* (*cast)(Object&) = nullptr;
};

std::string FullTypeName(const std::type_info& type);
