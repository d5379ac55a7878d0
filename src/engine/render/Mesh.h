#pragma once

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"

namespace engine {

namespace gl {
struct MeshStorage;
}
struct Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;  ///< Multiplies the material's colours.
};

/// Triangles in plain memory; see Shapes.h for ready-made ones. Renderers that share a mesh can be drawn in one call.
struct Mesh {
    /// The run of `indices` that one material draws.
    struct Slot {
        size_t firstIndex = 0, indexCount = 0;
    };

    /// Measures the mesh, gives it one slot if it has none, and freezes it.
    static MeshPtr Finish(Mesh mesh);

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;  ///< Three a triangle, clockwise as seen from outside.
    std::vector<Slot> slots;
    Bounds bounds;
    float radius = 0;           ///< Of the sphere about the centre of `bounds` that holds every vertex.
    MeshPtr lowDetail;          ///< Drawn instead while the mesh is small on screen. It has the same slots.
    float lowDetailPixels = 0;  ///< The radius on screen below which `lowDetail` takes over.
    mutable std::shared_ptr<gl::MeshStorage> storage;
};

}  // namespace engine
