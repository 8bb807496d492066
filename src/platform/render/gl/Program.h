#pragma once

#include <map>
#include <span>

#include "platform/core/Maths.h"
#include "platform/render/gl/Shaders.h"

/// A compiled pair of shaders. A value set under a name that they do not use is ignored.
class Program {
public:
    /// The texture units that the samplers of these names read.
    enum Unit { MainTexture, EmissionMap, ShadowMap };

    Program(const ShaderSource& source, unsigned features);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    // It must be in use, and names must be literals.
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value) { Set(name, std::span(&value, 1)); }
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const Mat4& value);

private:
    int Location(const char* name);

    unsigned handle;
    std::map<const char*, int> locations;
};
