#pragma once

#include <map>
#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Value.h"
#include "platform/render/Texture2D.h"

/// An opaque thing whose colour is partly clear is drawn as `Alpha`.
DESCRIBED_ENUM(Blend, Opaque, Alpha, Additive);

/// Named values for drawing. Any name can be kept; docs/picture.md lists those that show. One that is not
/// set reads as its default: white for "_Color", (1, 1, 0, 0) for "_MainTex_ST", else zero or none.
class MaterialPropertyBlock {
public:
    /// It is set, or is one of those that show.
    bool HasProperty(std::string_view name) const;

    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Ref<Texture2D> GetTexture(std::string_view name) const;

    void SetFloat(const std::string& name, float value) { properties[name] = value; }
    void SetColor(const std::string& name, Color value) { properties[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { properties[name] = value; }
    void SetTexture(const std::string& name, Ref<Texture2D> value) { properties[name] = value; }

    std::map<std::string, Value> properties;
};

/// How a surface is drawn. In content its properties stand among its fields: `{_Color: "#F00", unlit: true}`.
class Material final : public DataAsset, public MaterialPropertyBlock {
public:
    static void Describe(Type<Material>& type);

    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool doubleSided = false;
    /// How fast the main texture slides, in textures per second.
    Vec2 scroll;

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    Ref<Texture2D> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Ref<Texture2D> texture) { SetTexture("_MainTex", texture); }
};
