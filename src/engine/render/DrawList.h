#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleShape.h"

namespace engine {

struct Portrait;

/// Everything one camera draws, grouped into as few calls as possible. Building it needs no GL. It points at meshes
/// and materials without owning them, so it is good only until the game runs on.
class DrawList {
public:
    struct Instance {
        std::array<Vec3, 4> matrix;  ///< Columns.
        Color color;
        Vec3 emission;
    };

    /// One draw call.
    struct Batch {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        size_t slot = 0;
        bool isMirrored = false;
        float depth = 0;  ///< The mean of its instances.
        std::vector<Instance> instances;
    };

    /// A corner of a particle or of a length of trail.
    struct SpriteVertex {
        Vec3 position;
        Vec2 corner;
        Color color;
        float shape = 0;  ///< A ParticleShape.
        float glow = 0;   ///< From 0, paint, to 1, added light.
    };

    /// Replaces the contents with what the scene's renderers show in `view`. Reusing a list reuses its memory.
    void Build(const CameraView& view);
    /// The same for a portrait of that many pixels.
    void Build(const Portrait& portrait, Vec2 size);

    const CameraView& View() const { return view; }
    /// In drawing order: opaque ones from near to far, then the others by their order and from far to near.
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    /// Four for each quad, in the order of a triangle strip. All are drawn in one call, after the batches.
    const std::vector<SpriteVertex>& Sprites() const { return sprites; }

    /// The level of detail for a mesh whose bounding sphere lies there.
    const Mesh& DetailFor(const Mesh& mesh, Vec3 center, float radius) const;
    void AddMesh(const Mesh& mesh, size_t slot, const Material& material, const Mat4& matrix, Color color,
                 Color emission);
    void AddSprite(const std::array<SpriteVertex, 4>& quad) { sprites.insert(sprites.end(), quad.begin(), quad.end()); }

    /// `right` and `up` reach from the centre to the edges.
    void AddParticle(Vec3 center, Vec3 right, Vec3 up, Color color, ParticleShape shape, float glow);

private:
    Batch& BatchFor(const Mesh& mesh, size_t slot, const Material& material, bool isMirrored);
    void Begin(const CameraView& newView);
    void Sort();

    CameraView view;
    std::vector<Batch> batches;  ///< Those from `batchCount` on are spare.
    size_t batchCount = 0;
    std::array<size_t, 256> recentBatches{};  ///< Guesses, by a hash of mesh and material.
    std::vector<SpriteVertex> sprites;
};

}  // namespace engine
