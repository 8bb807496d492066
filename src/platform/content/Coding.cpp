/*
 * Reads and writes the basic field types, and values whose type shows only in their looks, in two
 * forms. Content is the shape that people write, such as [x, y, z] or a colour's text; a record
 * names the parts by letter. `Coding<T>` passes each plain type on to its `ReadPlain` and
 * `WritePlain` overloads, of which those for vectors, rotations and colours share `ReadParts` and
 * `WriteParts`. The helpers at the end serve the header's templates for enums, references and
 * calls.
 */
#include "platform/content/Coding.h"

#include "platform/content/Content.h"
#include "platform/content/Type.h"
#include "platform/text/Strings.h"

namespace {

/// Content lists the parts; a record names each by its letter.
void ReadParts(std::span<float> parts, std::string_view letters, const Node& node, Form form) {
    // Content needs exactly as many entries as there are parts. A record needs a map, but may
    // leave letters out.
    const bool fits =
        form == Form::Record ? node.IsMap() : node.IsList() && node.items.size() == parts.size();
    if (!fits) node.FailExpecting(fmt::format("[{}]", fmt::join(letters.substr(0, parts.size()), ", ")));
    for (size_t i = 0; i < parts.size(); ++i) {
        // A letter missing from the map leaves the caller's value in `parts`: a colour's record
        // without "a" keeps the alpha of 1 that it starts with.
        const Node* part = node.IsMap() ? node.Find(letters.substr(i, 1)) : &node.items[i];
        if (part) parts[i] = static_cast<float>(part->AsNumber());
    }
}

Node WriteParts(std::span<const float> parts, std::string_view letters, Form form) {
    Node node = form == Form::Record ? Node::Map() : Node::List();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (node.IsMap()) node.keys.emplace_back(1, letters[i]);
        node.items.push_back(Node::Number(parts[i]));
    }
    return node;
}

template <int Size>
void ReadPlain(glm::vec<Size, float>& vector, const Node& node, Form form) {
    // Starts at zero, so a part that a record leaves out becomes 0 and does not keep the vector's
    // old value.
    std::array<float, Size> parts{};
    ReadParts(parts, "xyzw", node, form);
    for (int i = 0; i < Size; ++i) vector[i] = parts[i];
}

template <int Size>
Node WritePlain(const glm::vec<Size, float>& vector, Form form) {
    std::array<float, Size> parts{};
    for (int i = 0; i < Size; ++i) parts[i] = vector[i];
    return WriteParts(parts, "xyzw", form);
}

void ReadPlain(Quat& rotation, const Node& node, Form form) {
    if (form == Form::Content) {
        Vec3 degrees;
        ReadPlain(degrees, node, form);
        rotation = FromEuler(degrees);
    } else {
        Vec4 parts;
        ReadPlain(parts, node, form);
        // The constructor takes w first, while the record's order is x, y, z, w.
        rotation = Quat(parts.w, parts.x, parts.y, parts.z);
    }
}

Node WritePlain(const Quat& q, Form form) {
    return form == Form::Content ? WritePlain(ToEuler(q), form) : WritePlain(Vec4(q.x, q.y, q.z, q.w), form);
}

void ReadPlain(Color& color, const Node& node, Form form) {
    if (node.IsScalar()) {
        const auto parsed = Color::Parse(node.text);
        if (!parsed) node.FailExpecting("a colour such as \"#RRGGBB\"");
        color = *parsed;
        return;
    }
    float parts[] = {0, 0, 0, 1};
    // Three entries leave alpha at 1, so [1, 0.5, 0] is opaque. A list of any other length is held
    // to four.
    ReadParts(std::span(parts, node.IsList() && node.items.size() == 3 ? 3 : 4), "rgba", node, form);
    color = {parts[0], parts[1], parts[2], parts[3]};
}

Node WritePlain(const Color& color, Form form) {
    return WriteParts(std::array{color.r, color.g, color.b, color.a}, "rgba", form);
}

void ReadPlain(LayerMask& mask, const Node& node, Form form) {
    // A whole number is the mask itself, while a list gives layers: 5 sets bits 0 and 2, but [5]
    // means layer 5.
    if (node.IsScalar() && ParseInteger(node.text)) {
        mask.bits = static_cast<int>(node.AsInteger(INT32_MIN, INT32_MAX));
        return;
    }
    mask.bits = 0;
    for (const Node& layer : node.AsList()) {
        // A record may hold any integer here, so `& 31` keeps the layer within 0 to 31: 33 becomes
        // 1.
        mask.bits |=
            LayerMask::Of(static_cast<Layer>(Detail::ReadEnum(EnumOf<Layer>(), layer, form) & 31)).bits;
    }
}

Node WritePlain(const LayerMask& mask, Form) {
    return Node::Plain(std::to_string(mask.bits));
}

template <class T>
    requires OneOf<T, bool, float, double, std::string>
void ReadPlain(T& value, const Node& node, Form) {
    if constexpr (std::same_as<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.AsText();
    } else {
        value = static_cast<T>(node.AsNumber());
    }
}

template <class T>
    requires OneOf<T, bool, float, double, std::string>
Node WritePlain(const T& value, Form) {
    if constexpr (std::same_as<T, bool>) {
        return Node::Plain(value ? "true" : "false");
    } else if constexpr (std::same_as<T, std::string>) {
        return Node::Text(value);
    } else {
        return Node::Number(value);
    }
}

Value ReadScalar(const Node& node, Reader& reader) {
    // The order decides. In content an unquoted reference comes first, then a colour, quoted or
    // not. After that a quoted text stays text, so "12" in quotes is not a number. Whole numbers
    // are tried before fractions, so 12 becomes an integer and 1.5 a float.
    if (reader.form == Form::Content) {
        if (node.IsReference() && !node.quoted) return reader.Read<Ref<Object>>(node);
        if (const auto color = Color::Parse(node.text)) return *color;
    }
    if (node.quoted) return node.text;
    if (node.text == "true" || node.text == "false") return node.AsBool();
    if (const auto whole = ParseInteger(node.text)) return *whole;
    if (const auto number = ParseNumber(node.text)) return static_cast<float>(*number);
    return node.text;
}

}  // namespace

template <class T>
    requires OneOf<T, bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, LayerMask>
void Coding<T>::Read(T& value, const Node& node, Reader& reader) {
    ReadPlain(value, node, reader.form);
}

template <class T>
    requires OneOf<T, bool, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color, LayerMask>
Node Coding<T>::Write(const T& value, Form form) {
    return WritePlain(value, form);
}

// The header only declares these functions, so each type in its list needs a line here, or code
// that uses it would not link.
template struct Coding<bool>;
template struct Coding<float>;
template struct Coding<double>;
template struct Coding<std::string>;
template struct Coding<Vec2>;
template struct Coding<Vec3>;
template struct Coding<Vec4>;
template struct Coding<Quat>;
template struct Coding<Color>;
template struct Coding<LayerMask>;

void Coding<Value>::Read(Value& value, const Node& node, Reader& reader) {
    // The shape picks the type: two entries are a `Vec2`, four a `Vec4`, or a `Color` if there is
    // an "r". Other lengths are tried as a `Vec3`, so a content list of five fails with "[x, y,
    // z]" as the expected shape.
    if (node.IsScalar()) {
        value = ReadScalar(node, reader);
    } else if (node.items.size() == 2) {
        value = reader.Read<Vec2>(node);
    } else if (node.items.size() == 4) {
        value = node.Find("r") ? Value(reader.Read<Color>(node)) : Value(reader.Read<Vec4>(node));
    } else {
        value = reader.Read<Vec3>(node);
    }
}

Node Coding<Value>::Write(const Value& value, Form form) {
    const auto write = [&]<class T>(const T& held) {
        // A value that holds nothing becomes an empty node. A record is written through its own
        // type description, since its C++ type is not known here.
        if constexpr (std::same_as<T, std::monostate>) {
            return Node();
        } else if constexpr (std::same_as<T, AnyRecord>) {
            return held.GetType().Write(held.Data(), form);
        } else {
            return Coding<T>::Write(held, form);
        }
    };
    return std::visit(write, value.Contents());
}

int Detail::ReadEnum(const EnumInfo& members, const Node& node, Form form) {
    if (const EnumInfo::Member* member = members.Find(node.AsText())) return member->value;
    // A record may keep a number that no member has; content may not, apart from a layer.
    if (form == Form::Record) return static_cast<int>(node.AsInteger(INT32_MIN, INT32_MAX));
    if (ParseInteger(node.text)) {
        // Only layers may go without a name.
        if (&members == &EnumOf<Layer>()) return static_cast<int>(node.AsInteger(0, 31));
        const auto number = static_cast<int>(node.AsInteger(INT32_MIN, INT32_MAX));
        if (members.Find(number)) return number;
    }
    std::vector<std::string_view> names;
    names.reserve(members.members.size());
    for (const EnumInfo::Member& member : members.members) names.push_back(member.name);
    constexpr size_t MostListed = 12;
    const std::string choices =
        names.size() > MostListed ? "" : fmt::format(" among {}", fmt::join(names, ", "));
    node.Fail("there is no member \"{}\"{}{}", node.text, choices, Suggestion(node.text, names));
}

Node Detail::WriteReference(Ref<Object> object, Form form) {
    std::string path = Content::PathOf(object);
    // In content, an object without a content path is written by its own path, and a component by
    // its owner's. A record gets an empty node instead.
    if (path.empty() && object && form == Form::Content) {
        const auto component = object.As<Component>();
        path = component ? component->Owner()->Path() : object->Path();
    }
    return path.empty() ? Node() : Node::Text(path);
}

// Writes names alone, without targets or arguments, so a call cannot be rebuilt from this.
Node Detail::WriteCalls(const BoundCalls& calls) {
    Node names = Node::List();
    if (!calls) return names;
    for (const BoundCall& call : *calls) {
        const std::string_view name = call.operation ? call.operation->name : call.member->name;
        names.items.push_back(Node::Text(fmt::format("{}.{}", call.declaring->name, name)));
    }
    return names;
}
