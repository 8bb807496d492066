#pragma once

#include <functional>
#include <map>

#include "platform/content/Reader.h"
#include "platform/render/models/Mesh.h"

/// One shape of a model, with all that the groups around it add.
struct Part {
    /// Builds the shape at the origin.
    std::function<Mesh()> build;
    Mat4 placement;
    Color color = Color::White();
    /// The colour at the shape's top, if it differs.
    std::optional<Color> colorTop;
    float glow = 0;
    /// How finely it is divided, against the usual.
    float detail = 1;
    /// Divides `detail`, so that a group can be made cheaper whatever its parts say.
    float coarsen = 1;
    /// How wide the top is against the bottom, along x and z.
    Vec2 taper{1, 1};
    int slot = 0;
    std::string bone;
    /// Its placement at the full weight of each blend shape.
    std::map<std::string, Mat4> morphs;
};

/// Reads a list of parts and groups as docs/picture.md describes them.
std::vector<Part> ReadParts(const Node& list, Reader& reader);
