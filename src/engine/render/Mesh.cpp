/*
 * Measures a filled mesh and moves it into shared, read-only memory; an empty one gets zero bounds
 * and radius.
 */
#include "engine/render/Mesh.h"

namespace engine {

MeshPtr Mesh::Finish(Mesh mesh) {
    Vec3 min = mesh.vertices.empty() ? Vec3{} : mesh.vertices[0].position, max = min;
    for (const Vertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    mesh.bounds = Bounds::FromMinMax(min, max);
    mesh.radius = 0;
    for (const Vertex& vertex : mesh.vertices)
        mesh.radius = std::max(mesh.radius, Distance(vertex.position, mesh.bounds.center));
    if (mesh.slots.empty()) mesh.slots = {{0, mesh.indices.size()}};
    // A mesh copied from a finished one carries that one's storage pointer, which does not belong
    // to these vertices.
    mesh.storage.reset();
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace engine
