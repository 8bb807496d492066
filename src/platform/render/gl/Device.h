#pragma once

#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/Picture.h"
#include "platform/render/gl/Program.h"

/// What the graphics driver holds for the game (programs, meshes and textures, each sent when first needed)
/// and the calls that draw with it. It needs a current context for as long as it lives.
class Device {
public:
    enum class Faces { Front, Back, Both };

    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    Program& Use(const ShaderSource& source, unsigned features = 0);
    void Bind(Texture2D& texture, int unit, bool repeats = false);

    void DrawMesh(const Mesh& mesh, const Mesh::Section& section, std::span<const MeshInstance> instances,
                  Faces faces);
    /// `placement` takes its vertices to clip space.
    void DrawFlat(const FlatMesh& mesh, const Mat4& placement);
    /// One triangle over everything, whose corners the shader gives.
    void DrawBackdrop();

    /// Frees what has fallen out of use, and gives the cost of all that was drawn since the last call.
    Picture::Cost EndPicture();

private:
    struct SentMesh {
        unsigned layout = 0;
        /// Vertices and indices.
        unsigned buffers[2] = {};
        int64_t firstUse = 0;
        int64_t lastUse = 0;
    };

    struct SentTexture {
        Ref<Texture2D> source;
        unsigned handle = 0;
        uint32_t revision = 0;
    };

    void Bind(const Mesh& mesh);
    void Count(size_t triangles);
    static void Free(const SentMesh& mesh);

    std::map<std::pair<const ShaderSource*, unsigned>, Program> programs;
    /// By stamp.
    std::unordered_map<uint64_t, SentMesh> meshes;
    /// By instance id.
    std::unordered_map<int, SentTexture> textures;
    unsigned instanceBuffer = 0;
    unsigned flatBuffer = 0;
    unsigned flatLayout = 0;
    int64_t pictures = 0;
    Picture::Cost cost;
};
