/*
 * Reads, writes, copies and looks up the members of any described type, given only an untyped
 * pointer and its `TypeInfo`. A type lists just its own members and points to its base, so the
 * work either walks that chain or recurses along it, shifting the pointer by `baseOffset` at each
 * step. Codecs then handle the value at the address reached. An instance pointer must therefore
 * always point at the type whose method is called, not at a base or a derived type.
 */
#include "platform/content/TypeInfo.h"

#include <cxxabi.h>

#include "platform/content/Node.h"
#include "platform/content/Reader.h"
#include "platform/text/Strings.h"

namespace {

char* At(const void* instance, ptrdiff_t offset) {
    return static_cast<char*>(const_cast<void*>(instance)) + offset;
}

/// Visits each field with its offset in an instance, those of the bases first.
template <class Visit>
void ForEachField(const TypeInfo& type, Visit&& visit, ptrdiff_t offset = 0) {
    // Offsets add up along the chain: a base at 8 whose field is at 16 puts that field at 24 in
    // the instance.
    if (type.base) ForEachField(*type.base, visit, offset + type.baseOffset);
    for (const MemberInfo& member : type.members) {
        if (member.IsField()) visit(member, offset + member.offset);
    }
}

// Content is strict and an unknown key is an error; a record may hold keys that no field has, and
// the loop passes over them.
void ReadFields(const TypeInfo& type, void* instance, const Node& node, Reader& reader) {
    if (reader.form == Form::Content) {
        std::vector<std::string_view> allowed = type.FieldNames();
        // Allowed here so that the check lets it through; unless the type has a field of that
        // name, the loop skips it.
        if (type.family == TypeInfo::Family::Component) allowed.emplace_back("id");
        node.ExpectKeys(type.name, allowed);
    } else if (!node.IsMap()) {
        node.FailExpecting("a record of " + type.name);
    }
    for (size_t i = 0; i < node.keys.size(); ++i) {
        const auto [declaring, field] = type.FindMember(node.keys[i]);
        if (!field || !field->IsField()) continue;
        // The field's offset counts from the type that declares it, so the instance is moved to
        // that base first.
        field->codec->read(At(type.Upcast(instance, *declaring), field->offset), node.items[i], reader);
    }
}

void RunAfterRead(const TypeInfo& type, void* instance) {
    // Bases finish first, so a derived type's hook can rely on what theirs did.
    if (type.base) RunAfterRead(*type.base, At(instance, type.baseOffset));
    if (type.afterRead) type.afterRead(instance);
}

}  // namespace

Node MemberInfo::Show(void* self) const {
    if (IsField()) return codec->write(At(self, offset), Form::Content);
    Node shown;
    // The getter lends its value only for the length of this call, since it may be a temporary, so
    // it is written inside.
    getter(self, [&](const void* value) { shown = codec->write(value, Form::Content); });
    return shown;
}

Value MemberInfo::Get(void* self) const {
    if (!codec->box) throw InvalidCast("\"{}\" cannot be read as a value", name);
    if (IsField()) return codec->box(At(self, offset));
    Value boxed;
    getter(self, [&](const void* value) { boxed = codec->box(value); });
    return boxed;
}

void MemberInfo::Set(void* self, const Value& value) const {
    if (!IsSettable()) throw Error("\"{}\" cannot be set", name);
    if (setter) {
        setter(self, std::span(&value, 1));
    } else {
        codec->assign(At(self, offset), value);
    }
}

// Null if `wanted` is neither this type nor one of its bases.
void* TypeInfo::Upcast(void* instance, const TypeInfo& wanted) const {
    if (this == &wanted) return instance;
    return base ? base->Upcast(At(instance, baseOffset), wanted) : nullptr;
}

Object& TypeInfo::MakeObject() const {
    if (!makeObject) throw Error("{} is abstract", name);
    Object& object = *makeObject();
    object.type = this;
    return object;
}

AnyRecord TypeInfo::MakeRecord() const {
    if (!makeRecord) throw Error("{} is not a plain record", name);
    return {*this, makeRecord()};
}

// The type's own members come first, so a name given again in a derived type hides the base's.
Declared<MemberInfo> TypeInfo::FindMember(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &MemberInfo::name);
    if (found != members.end()) return {this, &*found};
    return base ? base->FindMember(memberName) : Declared<MemberInfo>{};
}

// Unlike members, operations of the same name in a base are not hidden: all are gathered, the
// nearest type's first, each with its declaring type.
std::vector<Declared<OperationInfo>> TypeInfo::FindOperations(std::string_view operationName) const {
    std::vector<Declared<OperationInfo>> found;
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const OperationInfo& operation : type->operations) {
            if (operation.name == operationName) found.push_back({type, &operation});
        }
    }
    return found;
}

std::vector<std::string_view> TypeInfo::FieldNames() const {
    std::vector<std::string_view> names;
    ForEachField(*this, [&](const MemberInfo& field, ptrdiff_t) { names.push_back(field.name); });
    return names;
}

// A null node changes no field, but the hooks still run. Otherwise the first form that answers
// true ends the reading, and fields are read by name only if none does.
void TypeInfo::Read(void* instance, const Node& node, Reader& reader) const {
    const auto readShortForm = [&] {
        // A base's short form serves derived types too, after their own has declined.
        for (const TypeInfo* type = this; type && reader.form == Form::Content; type = type->base) {
            if (type->shortForm && type->shortForm(Upcast(instance, *type), node, reader)) return true;
        }
        return false;
    };
    const auto readStored = [&] {
        // Only this type's own stored form counts, as in `Write`. A base's would cover just the
        // base's part and lose the derived fields.
        return reader.form == Form::Record && storedRead && storedRead(instance, node, reader);
    };
    if (!node.IsNull() && !readShortForm() && !readStored()) ReadFields(*this, instance, node, reader);
    RunAfterRead(*this, instance);
}

Node TypeInfo::Write(const void* instance, Form form) const {
    if (form == Form::Record && storedForm) return storedForm(instance);
    Node record = Node::Map();
    ForEachField(*this, [&](const MemberInfo& field, ptrdiff_t offset) {
        record.Add(std::string(field.name), field.codec->write(At(instance, offset), form));
    });
    return record;
}

// Both instances must be of exactly this type, as the same offsets are used for each.
void TypeInfo::CopyFields(void* to, const void* from) const {
    ForEachField(*this, [&](const MemberInfo& field, ptrdiff_t offset) {
        field.codec->copy(At(to, offset), At(from, offset));
    });
}

std::string FullTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `std::free`. If demangling fails the
    // pointer is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // The inner replacement must come first, while the "::" it looks for is still there:
    // "Ui::(anonymous namespace)::Door" becomes "Ui::Door", then "Ui.Door".
    return Replace(Replace(plain ? plain.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}
