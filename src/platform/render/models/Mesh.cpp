/*
 * Refreshes derived state: the stamp comes from a counter shared by all meshes, and an empty mesh
 * gets bounds at the origin.
 */
#include "platform/render/models/Mesh.h"

void Mesh::Finish() {
    static uint64_t lastStamp = 0;
    stamp = ++lastStamp;
    Vec3 low = vertices.empty() ? Vec3(0) : vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds = Bounds::Between(low, high);
}
