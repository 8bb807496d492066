/*
 * Looks up named drawing values, falling back to a table of defaults, and reads materials from
 * content. The table also decides how a known property is read, so a new entry changes both
 * reading and lookup. A material's short form takes the underscored keys out of the node and
 * leaves the rest to ordinary field reading.
 */
#include "platform/render/Material.h"

#include "platform/content/Type.h"

namespace {

/// The properties that show, with their defaults.
const std::map<std::string_view, Value>& Shown() {
    static const std::map<std::string_view, Value> shown = {{"_Color", Color::White()},
                                                            {"_MainTex", {}},
                                                            {"_MainTex_ST", Vec4(1, 1, 0, 0)},
                                                            {"_EmissionMap", {}},
                                                            {"_EmissionColor", Color::Black()},
                                                            {"_OutlineWidth", 0.0f},
                                                            {"_OutlineColor", Color::White()},
                                                            {"_Dissolve", 0.0f},
                                                            {"_WobbleX", 0.0f},
                                                            {"_WobbleZ", 0.0f}};
    return shown;
}

template <class T>
std::optional<T> Lookup(const MaterialPropertyBlock& block, std::string_view name) {
    const auto set = block.properties.find(std::string(name));
    // A set value that cannot be had as T ends the lookup with nothing, not with the table's
    // default. A "_Color" set to a texture thus reads as clear, not white.
    if (set != block.properties.end()) return set->second.TryAs<T>();
    const auto shown = Shown().find(name);
    return shown == Shown().end() ? std::nullopt : shown->second.TryAs<T>();
}

// The default's type picks the reader: none stands for a texture, and what is neither a number nor
// a colour is a vector. A name outside the table is read as a plain value.
Value ReadProperty(std::string_view name, const Node& node, Reader& reader) {
    const auto shown = Shown().find(name);
    if (shown == Shown().end()) return reader.Read<Value>(node);
    const Value& fallback = shown->second;
    if (fallback.IsNone()) return reader.Read<Ref<Texture2D>>(node);
    if (fallback.IsNumber()) return reader.Read<float>(node);
    if (fallback.TryAs<Color>()) return reader.Read<Color>(node);
    return reader.Read<Vec4>(node);
}

}  // namespace

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return properties.contains(std::string(name)) || Shown().contains(name);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return Lookup<float>(*this, name).value_or(0);
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return Lookup<Color>(*this, name).value_or(Color::Clear());
}

Vec4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    // A Vec3 is accepted too, with 0 as its w: (1, 2, 3) reads as (1, 2, 3, 0).
    return Lookup<Vec4>(*this, name).value_or(Vec4(Lookup<Vec3>(*this, name).value_or(Vec3(0)), 0));
}

Ref<Texture2D> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return Lookup<Ref<Texture2D>>(*this, name).value_or(nullptr);
}

void Material::Describe(Type<Material>& type) {
    type.Field("blend", &Material::blend)
        .Field("unlit", &Material::unlit)
        .Field("doubleSided", &Material::doubleSided)
        .Field("scroll", &Material::scroll)
        .Field("properties", &Material::properties)
        .Property("color", &Material::MainColor, &Material::SetMainColor);
    type.ShortForm([](Material& material, const Node& node, Reader& reader) {
        Node fields = node;
        bool hasProperties = false;
        // Runs backwards, so that erasing shifts only entries already visited and `i` still means
        // the same entry in `node` and in `fields`.
        for (size_t i = fields.keys.size(); i-- > 0;) {
            const std::string& name = node.keys[i];
            if (!name.starts_with('_')) continue;
            hasProperties = true;
            // A null leaves the property unset, so its default shows, but its key is still taken
            // out below.
            if (!node.items[i].IsNull())
                material.properties.emplace(name, ReadProperty(name, node.items[i], reader));
            fields.keys.erase(fields.keys.begin() + static_cast<ptrdiff_t>(i));
            fields.items.erase(fields.items.begin() + static_cast<ptrdiff_t>(i));
        }
        // No underscored key is left in `fields`, so if this read tries the short form again, it
        // declines and cannot recurse without end.
        if (hasProperties) TypeOf<Material>().Read(&material, fields, reader);
        return hasProperties;
    });
}
