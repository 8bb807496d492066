/*
 * Sends programs, meshes and textures to the driver the first time they are asked for, then draws
 * with the kept copies. Programs are found by source and features, meshes by stamp and textures by
 * instance id. Draws refill two shared buffers, one for mesh instances and one for flat vertices,
 * so their contents last only until the next fill. `EndPicture` hands over the cost that the draws
 * have added up, frees stale copies and advances the count by which the age of a mesh is told.
 */
#include "platform/render/gl/Device.h"

#include <GLES3/gl3.h>

namespace {

/// How many pictures a mesh is kept for after its last use, if it was used in more than one.
constexpr int64_t MeshLifetime = 600;

/// The next attributes of the bound layout, as runs of floats that lie one after another in the bound buffer.
void AddAttributes(GLuint& location, std::initializer_list<int> sizes, size_t stride,
                   bool perInstance = false) {
    uintptr_t offset = 0;
    for (const int size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        // The caller's location moves on too, so a second call carries on from the first: a mesh
        // takes 0 to 4 and its instances 5 to 9, as `Shaders::Lit` declares. A divisor of 1 steps
        // once per instance, 0 once per vertex.
        glVertexAttribDivisor(location++, perInstance);
        offset += size * sizeof(float);
    }
}

template <class List>
void Fill(GLenum kind, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(std::span(list).size_bytes()), list.data(), usage);
}

/// Colours are multiplied by their alpha, so that clear pixels do not bleed into their neighbours.
void SendToBound(const Bitmap& bitmap) {
    // At the default alignment of 4, a one-channel row 5 pixels wide would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (bitmap.channels == 1) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.width, bitmap.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     bitmap.bytes.data());
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        // The default filter needs smaller levels, which are not made here, and without them the
        // texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        return;
    }
    // A copy, so that the bitmap keeps its plain colours and a resend does not multiply them
    // twice. A red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
    std::vector<uint8_t> bytes = bitmap.bytes;
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        for (size_t i = pixel; i < pixel + 3; ++i)
            bytes[i] = static_cast<uint8_t>(bytes[i] * bytes[pixel + 3] / 255);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

unsigned FeaturesOf(const FlatMesh::Style& style) {
    unsigned features = 0;
    if (style.texture) features |= TEXTURED;
    if (style.clip) features |= CLIPPED;
    if (style.sampling == FlatMesh::Sampling::Silhouette) features |= SILHOUETTE;
    if (style.sampling == FlatMesh::Sampling::DistanceField) features |= DISTANCE_FIELD;
    return features;
}

}  // namespace

Device::Device() {
    glGenBuffers(1, &instanceBuffer);
    glGenBuffers(1, &flatBuffer);
    glGenVertexArrays(1, &flatLayout);
    glBindVertexArray(flatLayout);
    // The layout remembers the buffer that is bound while attributes are added. `DrawFlat` refills
    // this same buffer, so the layout is set up only once.
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
    GLuint location = 0;
    AddAttributes(location, {3, 2, 4, 1}, sizeof(FlatMesh::Vertex));
}

Device::~Device() {
    for (const auto& [stamp, mesh] : meshes) Free(mesh);
    for (const auto& [id, texture] : textures) glDeleteTextures(1, &texture.handle);
    glDeleteVertexArrays(1, &flatLayout);
    glDeleteBuffers(1, &flatBuffer);
    glDeleteBuffers(1, &instanceBuffer);
}

Program& Device::Use(const ShaderSource& source, unsigned features) {
    // Compiles only for a new pair of source and features. The key is the source's address, so a
    // source must stay where it is. Map entries do not move, so the reference outlasts later
    // insertions.
    Program& program = programs.try_emplace({&source, features}, source, features).first->second;
    program.Use();
    return program;
}

void Device::Bind(Texture2D& texture, int unit, bool repeats) {
    const auto [entry, isNew] = textures.try_emplace(texture.InstanceId(), SentTexture{&texture});
    SentTexture& sent = entry->second;
    if (isNew) glGenTextures(1, &sent.handle);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, sent.handle);
    // The exchange stands first so that it also stores the revision of a new texture. `isNew` is
    // still needed, as a first revision of 0 would equal the default.
    if (std::exchange(sent.revision, texture.Revision()) != texture.Revision() || isNew)
        SendToBound(texture.Pixels());
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Device::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = meshes.try_emplace(mesh.stamp);
    SentMesh& sent = entry->second;
    sent.lastUse = pictures;
    if (!isNew) return glBindVertexArray(sent.layout);

    sent.firstUse = pictures;
    glGenVertexArrays(1, &sent.layout);
    glBindVertexArray(sent.layout);
    glGenBuffers(2, sent.buffers);
    Fill(GL_ARRAY_BUFFER, sent.buffers[0], mesh.vertices, GL_STATIC_DRAW);
    // The layout records the index buffer as well, so it must already be bound here.
    Fill(GL_ELEMENT_ARRAY_BUFFER, sent.buffers[1], mesh.indices, GL_STATIC_DRAW);
    GLuint location = 0;
    AddAttributes(location, {3, 3, 2, 4, 1}, sizeof(Mesh::Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    AddAttributes(location, {4, 4, 4, 4, 4}, sizeof(MeshInstance), true);
}

void Device::DrawMesh(const Mesh& mesh, const Mesh::Section& section, std::span<const MeshInstance> instances,
                      Faces faces) {
    Bind(mesh);
    (faces == Faces::Both ? glDisable : glEnable)(GL_CULL_FACE);
    glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
    // A mirrored copy winds the other way round, so those are drawn apart.
    std::vector<MeshInstance> byWinding[2];
    for (const MeshInstance& instance : instances)
        byWinding[glm::determinant(glm::mat3(instance.matrix)) < 0].push_back(instance);
    for (const bool mirrored : {false, true}) {
        const std::vector<MeshInstance>& copies = byWinding[mirrored];
        if (copies.empty()) continue;
        // Clockwise is the front unless the copy is mirrored: a scale of (-1, 1, 1) has
        // determinant -1, which puts it in the second list.
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        Fill(GL_ARRAY_BUFFER, instanceBuffer, copies, GL_STREAM_DRAW);
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(section.count), GL_UNSIGNED_INT,
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the driver takes offsets as pointers.
            reinterpret_cast<const void*>(section.first * sizeof(uint32_t)),
            static_cast<GLsizei>(copies.size()));
        Count(section.count / 3 * copies.size());
    }
}

void Device::DrawFlat(const FlatMesh& mesh, const Mat4& placement) {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(flatLayout);
    Fill(GL_ARRAY_BUFFER, flatBuffer, mesh.vertices, GL_STREAM_DRAW);
    uint32_t first = 0;
    for (const auto& [style, count] : mesh.batches) {
        Program& program = Use(Shaders::Flat, FeaturesOf(style));
        program.Set("localToClip", placement);
        // With an alpha of 0, the blending set in `Painter::Paint` keeps all that lies behind, so
        // the colour is added to it.
        program.Set("covering", style.blend == Blend::Additive ? 0.0f : 1.0f);
        if (style.clip) program.Set("clipBox", *style.clip);
        if (style.texture) Bind(*style.texture, Program::MainTexture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
        Count(count / 3);
        first += count;
    }
}

void Device::DrawBackdrop() {
    glDisable(GL_CULL_FACE);
    // No attributes are read: the program in use must make the corners from the vertex number, as
    // `Shaders::Sky` does.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

Picture::Cost Device::EndPicture() {
    std::erase_if(meshes, [&](const auto& entry) {
        const SentMesh& mesh = entry.second;
        // A mesh used in a single picture goes at the end of the next one. If it was first used in
        // picture 10 and last in picture 20, it goes at the end of picture 621, as 601 is more
        // than 600.
        const bool stale = pictures - mesh.lastUse > (mesh.firstUse == mesh.lastUse ? 0 : MeshLifetime);
        if (stale) Free(mesh);
        return stale;
    });
    std::erase_if(textures, [](const auto& entry) {
        if (!entry.second.source) glDeleteTextures(1, &entry.second.handle);
        return !entry.second.source;
    });
    ++pictures;
    return std::exchange(cost, {});
}

void Device::Count(size_t triangles) {
    ++cost.drawCalls;
    cost.triangles += static_cast<int>(triangles);
}

void Device::Free(const SentMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.layout);
    glDeleteBuffers(2, mesh.buffers);
}
