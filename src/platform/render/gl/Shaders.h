#pragma once

/// The text of a pair of shaders, which is compiled once for each set of features that is asked for.
struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

/// Each is a macro of the same name in the shaders.
enum ShaderFeature : unsigned {
    TEXTURED = 1 << 0,
    EMISSION_MAP = 1 << 1,
    DISSOLVING = 1 << 2,
    SHADOWED = 1 << 3,
    SOFT_SHADOWS = 1 << 4,
    LAMPS = 1 << 5,
    CLIPPED = 1 << 6,
    SILHOUETTE = 1 << 7,
    DISTANCE_FIELD = 1 << 8
};

inline constexpr const char* ShaderFeatureNames[] = {"TEXTURED", "EMISSION_MAP", "DISSOLVING",
                                                     "SHADOWED", "SOFT_SHADOWS", "LAMPS",
                                                     "CLIPPED",  "SILHOUETTE",   "DISTANCE_FIELD"};

namespace Shaders {

/// The length of the lamp arrays in `Lit`.
inline constexpr int MaxLamps = 4;

extern const ShaderSource Lit;
extern const ShaderSource Depth;
extern const ShaderSource Flat;
extern const ShaderSource Sky;

}  // namespace Shaders
