/*
 * Collects the meshes and sprites of one view and groups meshes that can share a draw call. A
 * build runs in a fixed order: Begin stores the view and empties the list, renderers or a portrait
 * add to it, and Sort finishes it. Until Sort has run, a batch's depth is a sum rather than a
 * mean, and the batches stand in order of first use. Batches left over from a larger build keep
 * their instance memory for later ones.
 */
#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// All of a material but what each instance carries for itself.
auto SharedLook(const Material& m) {
    // A tuple of references, so comparing copies nothing. A new material field that instances do
    // not carry must be added here, or materials that differ in it would merge and all be drawn
    // like the first.
    return std::tie(m.pattern, m.blend, m.shading, m.gloss, m.patternColor, m.accentColor, m.patternScale, m.scroll,
                    m.offset, m.progress, m.mask, m.metallic, m.texture, m.tiling, m.worldUv, m.doubleSided, m.fog,
                    m.depthTest, m.order);
}

// False sorts before true, so opaque batches come first. Negating the depth reverses the rest: of
// depths 5 and 9, -9 comes first.
auto DrawingOrder(const DrawList::Batch& batch) {
    const bool isOpaque = batch.material->blend == Blend::Opaque;
    return std::tuple{!isOpaque, isOpaque ? 0 : batch.material->order, isOpaque ? batch.depth : -batch.depth};
}

}  // namespace

void DrawList::Begin(const CameraView& newView) {
    view = newView;
    // The entries of `recentBatches` may now be stale, which is harmless because BatchFor checks
    // each guess.
    batchCount = 0;
    sprites.clear();
}

void DrawList::Build(const Portrait& portrait, Vec2 size) {
    // Half a unit at the near plane, 4 away, grows to 1 at the origin, 8 away: a portrait shows -1
    // to 1 across and up there, and reaches 4 units in front and behind.
    constexpr float kDistance = 8, kNear = 4, kFar = 12, kHalf = kNear / kDistance;
    const Vec3 eye = -kDistance * kForward;
    Begin({.viewProjection = glm::translate(glm::frustumLH_NO(-kHalf, kHalf, -kHalf, kHalf, kNear, kFar), -eye),
           .position = eye,
           .right = kRight,
           .up = kUp,
           .forward = kForward,
           .size = size,
           .fogStart = kFar,
           .fogEnd = kFar * 2});
    for (const Portrait::Model& model : portrait.models) {
        const Mat4 pose = glm::translate(Mat4{1}, model.position) * glm::mat4_cast(model.rotation);
        // Slots without a material, or materials without a slot, are skipped. The mesh is used as
        // given, without a choice of detail.
        for (size_t slot = 0; slot < std::min(model.materials.size(), model.mesh->slots.size()); ++slot) {
            const Material& material = *model.materials[slot];
            AddMesh(*model.mesh, slot, material, glm::scale(pose, Vec3{model.scale}), material.color,
                    material.emission);
        }
    }
    Sort();
}

void DrawList::Build(const CameraView& newView) {
    // Comes first because renderers read the view back from the list while they submit.
    Begin(newView);
    for (Renderer* renderer : Renderer::Enabled())
        view.isCanvas ? renderer->SubmitOverCanvas(*this) : renderer->Submit(*this);
    Sort();
}

const Mesh& DrawList::DetailFor(const Mesh& mesh, Vec3 center, float radius) const {
    const Mesh* level = &mesh;
    if (!level->lowDetail) return mesh;
    // The radius in pixels on the target. Radius 2 at 600 pixels per unit and depth 40 gives 30,
    // so a mesh whose `lowDetailPixels` is 50 passes to its next level. The least depth covers
    // centres beside or behind the camera.
    const float pixels = radius * view.pixelsPerUnit / (view.isOrthographic ? 1 : std::max(view.Depth(center), 0.01f));
    while (level->lowDetail && pixels < level->lowDetailPixels) level = level->lowDetail.get();
    return *level;
}

void DrawList::AddMesh(const Mesh& mesh, size_t slot, const Material& material, const Mat4& matrix, Color color,
                       Color emission) {
    const Instance instance{{matrix[0], matrix[1], matrix[2], matrix[3]}, color, {emission.r, emission.g, emission.b}};
    // A negative determinant, as from a scale of -1 on one axis, reverses the winding of the
    // triangles. Culling is set for a whole call, so mirrored instances need their own batch.
    const bool isMirrored = glm::dot(glm::cross(instance.matrix[0], instance.matrix[1]), instance.matrix[2]) < 0;
    Batch& batch = BatchFor(mesh, slot, material, isMirrored);
    batch.instances.push_back(instance);
    // Only summed here; Sort divides by the count.
    batch.depth += view.Depth(matrix * Vec4(mesh.bounds.center, 1));
}

void DrawList::AddParticle(Vec3 center, Vec3 right, Vec3 up, Color color, ParticleShape shape, float glow) {
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
        sprites.push_back({center + right * corner.x + up * corner.y, corner, color, float(shape), glow});
}

DrawList::Batch& DrawList::BatchFor(const Mesh& mesh, size_t slot, const Material& material, bool isMirrored) {
    const auto fits = [&](const Batch& batch) {
        return batch.mesh == &mesh && batch.slot == slot && batch.isMirrored == isMirrored &&
               (batch.material == &material || SharedLook(*batch.material) == SharedLook(material));
    };
    // The multiplication spreads the key into the top bits, and the shift keeps eight of them, 0
    // to 255. `index` refers to the table entry itself, so whatever the search below ends on is
    // remembered for the next call.
    size_t& index = recentBatches[(uintptr_t(&mesh) * 31 + uintptr_t(&material) + slot) * 0x9E3779B97F4A7C15 >> 56];
    if (index < batchCount && fits(batches[index])) return batches[index];
    for (index = 0; index < batchCount; ++index)
        if (fits(batches[index])) return batches[index];

    // After a failed search `index` equals the old count, which is the new batch's place. Growing
    // the vector invalidates earlier batch references, so callers must not keep them.
    if (++batchCount > batches.size()) batches.emplace_back();
    Batch& batch = batches[index];
    // The instance vector is moved out and back in to keep its capacity, then emptied.
    batch = {&mesh, &material, slot, isMirrored, 0, std::move(batch.instances)};
    batch.instances.clear();
    return batch;
}

// Whole batches are sorted, not single objects, so that the number of calls never grows with the number of objects.
void DrawList::Sort() {
    const std::span used(batches.data(), batchCount);
    for (Batch& batch : used) {
        // Never divides by zero: AddMesh adds an instance to each batch it asks for.
        batch.depth /= float(batch.instances.size());
        // Shadows and glows look the same in any order.
        if (batch.material->blend != Blend::Transparent || batch.material->pattern == Pattern::Blob) continue;
        std::ranges::stable_sort(batch.instances, std::greater{},
                                 [&](const Instance& i) { return view.Depth(i.matrix[3]); });
    }
    // Has to follow the loop, since it compares the mean depths.
    std::ranges::stable_sort(used, {}, DrawingOrder);
}

}  // namespace engine
