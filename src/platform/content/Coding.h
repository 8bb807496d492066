/*
 * Supplies, for each type that a described field may have, the functions that read, write and copy
 * it. The compiler picks a specialisation of `Coding`, and containers call the `Coding` of their
 * elements, so a nested type is handled part by part. `CodecOf` packs the result into a table of
 * functions on `void*`, through which code that does not know the C++ type can handle the field.
 * References are read through the `Reader` and copied through the `Detail` helpers.
 */
#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/content/Reader.h"
#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/core/Layers.h"
#include "platform/core/OrderedMap.h"

template <class T>
class Type;

// Needs only a reference to `Type<T>`, so the declaration above is enough here.
template <class T>
concept HasDescription = requires(Type<T>& type) { T::Describe(type); };

namespace Detail {

/// While a copy is being made, an object's counterpart in it; otherwise the object itself.
Ref<Object> Counterpart(Ref<Object> object);
/// Under a `KeepSharing`, the place for a shared record's copy, empty until it is made; otherwise null.
std::shared_ptr<void>* SharedCopy(const void* record, const std::type_info& type);
Value CopyValue(const Value& value);
BoundCalls CopyCalls(const BoundCalls& calls);

Node WriteReference(Ref<Object> object, Form form);
Node WriteCalls(const BoundCalls& calls);
int ReadEnum(const EnumInfo& members, const Node& node, Form form);

}  // namespace Detail

/// How a `T` is read, written and copied. A type with a `Describe` needs no more than that; another type
/// becomes usable as a field through a specialisation with these three functions.
template <class T>
struct Coding {
    // Checked only when this general version is used for a type, so it catches a field type that
    // has neither.
    static_assert(HasDescription<T>, "This type needs a Describe of its own, or a Coding");

    static void Read(T& value, const Node& node, Reader& reader) { TypeOf<T>().Read(&value, node, reader); }
    static Node Write(const T& value, Form form) { return TypeOf<T>().Write(&value, form); }
    static void Copy(T& to, const T& from) { TypeOf<T>().CopyFields(&to, &from); }
};

/// The base of codings for types that hold no references.
template <class T>
struct CopiedPlainly {
    static void Copy(T& to, const T& from) { to = from; }
};

template <class T>
    requires OneOf<T, bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, LayerMask>
struct Coding<T> : CopiedPlainly<T> {
    static void Read(T& value, const Node& node, Reader& reader);
    static Node Write(const T& value, Form form);
};

// `bool` is an integral type too; without the exclusion it would match the specialisation above as
// well and be ambiguous.
template <class T>
    requires(std::is_integral_v<T> && !std::same_as<T, bool>)
struct Coding<T> : CopiedPlainly<T> {
    static void Read(T& value, const Node& node, Reader&) {
        // The upper limit is capped at what a signed 64-bit integer holds: it is 255 for
        // `uint8_t`, but INT64_MAX for `uint64_t`.
        constexpr auto High = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(node.AsInteger(std::numeric_limits<T>::min(), High));
    }
    static Node Write(const T& value, Form) { return Node::Plain(std::to_string(value)); }
};

template <DescribedEnum T>
struct Coding<T> : CopiedPlainly<T> {
    static void Read(T& value, const Node& node, Reader& reader) {
        value = static_cast<T>(Detail::ReadEnum(EnumOf<T>(), node, reader.form));
    }
    static Node Write(const T& value, Form form) {
        return form == Form::Content ? Node::Text(EnumName(value))
                                     : Coding<int>::Write(static_cast<int>(value), form);
    }
};

/// Read by its looks: a truth value, a number, a colour, a vector, a reference or else a text.
template <>
struct Coding<Value> {
    static void Read(Value& value, const Node& node, Reader& reader);
    static Node Write(const Value& value, Form form);
    // A value can hold a reference or a shared record, so plain assignment could leave the copy
    // tied to the original.
    static void Copy(Value& to, const Value& from) { to = Detail::CopyValue(from); }
};

template <class T>
struct Coding<Ref<T>> {
    static void Read(Ref<T>& value, const Node& node, Reader& reader) {
        value = reader.ReadReference(node, RefKind::Of<T>()).template As<T>();
    }
    static Node Write(const Ref<T>& value, Form form) {
        return Detail::WriteReference(value.template As<Object>(), form);
    }
    static void Copy(Ref<T>& to, const Ref<T>& from) {
        // A `T` outside the `Object` family, such as an interface, cannot be reached by
        // `static_cast`, so it goes through `Object` and is looked up again. The direct cast
        // relies on a counterpart being of the original's type.
        if constexpr (std::derived_from<T, Object>) {
            to = static_cast<T*>(Detail::Counterpart(from).Get());
        } else {
            to = Detail::Counterpart(from.template As<Object>()).template As<T>();
        }
    }
};

template <class... Args>
struct Coding<Event<Args...>> {
    static void Read(Event<Args...>& event, const Node& node, Reader& reader) {
        // The default-made arguments only show `ReadCalls` what the event passes. From a record
        // nothing is read, and the calls stay as they are.
        if (reader.form == Form::Content)
            event.calls = reader.ReadCalls(node, event.FirstArgument(Args{}...));
    }
    static Node Write(const Event<Args...>& event, Form) { return Detail::WriteCalls(event.calls); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from) {
        to.calls = Detail::CopyCalls(from.calls);
    }
};

template <class List>
struct ListCoding {
    using Element = typename List::value_type;

    static Node Write(const List& list, Form form) {
        Node node = Node::List();
        for (const Element& element : list) node.items.push_back(Coding<Element>::Write(element, form));
        return node;
    }
};

template <class T>
struct Coding<std::vector<T>> : ListCoding<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, Reader& reader) {
        list.clear();
        if constexpr (IsInstanceOf<T, Ref>) {
            using Target = std::remove_reference_t<decltype(*T())>;
            if (node.IsReference()) {
                for (const auto child : reader.ReadChildren(node, RefKind::Of<Target>())) {
                    list.push_back(child.template As<Target>());
                }
                return;
            }
        }
        for (const Node& item : node.AsList()) list.push_back(reader.Read<T>(item));
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from) {
        // Numbers are copied whole. This also keeps `std::vector<bool>` out of the loop, as its
        // elements cannot be bound to a `T&`.
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            // Emptied first, so `to` and `from` must be different lists.
            to.clear();
            to.reserve(from.size());
            for (const T& element : from) Coding<T>::Copy(to.emplace_back(), element);
        }
    }
};

/// Elements that the list leaves out keep their defaults.
template <class T, size_t Size>
struct Coding<std::array<T, Size>> : ListCoding<std::array<T, Size>> {
    static void Read(std::array<T, Size>& list, const Node& node, Reader& reader) {
        // Checked before any element is read, so the loop stays within the array. Two entries for
        // four places set places 0 and 1.
        if (node.AsList().size() > Size) node.Fail("expected at most {} entries", Size);
        for (size_t i = 0; i < node.items.size(); ++i) reader.Read(list[i], node.items[i]);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from) {
        for (size_t i = 0; i < Size; ++i) Coding<T>::Copy(to[i], from[i]);
    }
};

/// A value that may be missing, or a record that several holders share. A copy gets its own, but see
/// `KeepSharing`.
template <class Holder>
    requires IsInstanceOf<Holder, std::optional> || IsInstanceOf<Holder, std::shared_ptr>
struct Coding<Holder> {
    using Element = std::remove_reference_t<decltype(*std::declval<Holder&>())>;

    // Starts from a new element, so nothing of the old one shows through, and other holders of the
    // old shared record do not see the change.
    static void Read(Holder& holder, const Node& node, Reader& reader) { reader.Read(Renew(holder), node); }
    static Node Write(const Holder& holder, Form form) {
        return holder ? Coding<Element>::Write(*holder, form) : Node();
    }
    static void Copy(Holder& to, const Holder& from) {
        to.reset();
        if (!from) return;
        Element& copy = Renew(to);
        if constexpr (IsInstanceOf<Holder, std::shared_ptr>) {
            // The new record goes into its place before its fields are copied, so a record that
            // leads back to itself finds the copy there and does not recurse for ever. Two holders
            // of one record likewise end up sharing one copy.
            if (std::shared_ptr<void>* shared = Detail::SharedCopy(from.get(), typeid(Element))) {
                if (*shared) return void(to = std::static_pointer_cast<Element>(*shared));
                *shared = to;
            }
        }
        Coding<Element>::Copy(copy, *from);
    }

private:
    static Element& Renew(Holder& holder) {
        if constexpr (IsInstanceOf<Holder, std::optional>) {
            holder = Element();
        } else {
            holder = std::make_shared<Element>();
        }
        return *holder;
    }
};

template <class Map>
    requires IsInstanceOf<Map, OrderedMap> || IsInstanceOf<Map, std::map>
struct Coding<Map> {
    using Key = typename Map::key_type;
    using Element = typename Map::mapped_type;

    static void Read(Map& map, const Node& node, Reader& reader) {
        if (!node.IsMap()) node.FailExpecting("a map");
        map.clear();
        for (size_t i = 0; i < node.keys.size(); ++i) {
            // The key becomes a node at its entry's place, so it is read through the `Coding` of
            // its own type. Two keys that read as equal share one element, and the later entry is
            // read over the earlier.
            reader.Read(map[reader.Read<Key>(node.items[i].InPlace(node.keys[i]))], node.items[i]);
        }
    }
    static Node Write(const Map& map, Form form) {
        Node node = Node::Map();
        for (const auto& [key, element] : map) {
            // Only the text of the written key is kept, so a key type must be one that is written
            // as a single text.
            node.Add(Coding<Key>::Write(key, form).text, Coding<Element>::Write(element, form));
        }
        return node;
    }
    static void Copy(Map& to, const Map& from) {
        to.clear();
        // Keys are copied as they are; only elements go through their `Coding`.
        for (const auto& [key, element] : from) Coding<Element>::Copy(to[key], element);
    }
};

namespace Detail {

template <class T>
const TypeInfo* RecordIn() {
    // Looks through containers for the described type inside: a vector of shared pointers to a
    // record goes through `Element` twice and gives the record's type, while `int` gives null.
    if constexpr (HasDescription<T>) {
        return &TypeOf<T>();
    } else if constexpr (requires { typename Coding<T>::Element; }) {
        return RecordIn<typename Coding<T>::Element>();
    } else {
        return nullptr;
    }
}

/// A described record travels in a `Value` as a shared copy.
template <class T>
concept Passable = Boxable<T> || (HasDescription<T> && std::copyable<T>);

template <Passable T>
Value Box(const T& value) {
    if constexpr (Boxable<T>) {
        return value;
    } else {
        return std::make_shared<T>(value);
    }
}

template <Passable T>
T Unbox(const Value& value) {
    if constexpr (Boxable<T>) {
        return value.As<T>();
    } else {
        const auto record = value.As<std::shared_ptr<T>>();
        // An empty pointer gives a default record and is not dereferenced.
        return record ? *record : T();
    }
}

template <class T>
constexpr Codec MakeCodec() {
    // `RecordIn` is stored as a function and not called, so no type description is needed while
    // the constant is being made.
    Codec codec{
        [](void* value, const Node& node, Reader& reader) { reader.Read(*static_cast<T*>(value), node); },
        [](const void* value, Form form) { return Coding<T>::Write(*static_cast<const T*>(value), form); },
        [](void* to, const void* from) {
            Coding<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from));
        },
        &RecordIn<T>};
    // These four go through a `Value`, so they are set only for types that can travel in one.
    if constexpr (Passable<T>) {
        using Carried = std::conditional_t<Boxable<T>, T, std::shared_ptr<T>>;
        codec.readValue = [](const Node& node, Reader& reader) { return Box(reader.Read<T>(node)); };
        codec.box = [](const void* value) { return Box(*static_cast<const T*>(value)); };
        codec.assign = [](void* to, const Value& value) { *static_cast<T*>(to) = Unbox<T>(value); };
        codec.accepts = [](const Value& value) { return value.TryAs<Carried>().has_value(); };
    }
    return codec;
}

}  // namespace Detail

template <class T>
const Codec* CodecOf() {
    // One constant per type, so the pointer stays valid for the whole run and is the same at each
    // call.
    static constexpr Codec codec = Detail::MakeCodec<T>();
    return &codec;
}
