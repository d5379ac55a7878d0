/*
 * Keeps the list of enabled renderers and turns them into entries of a draw list. Both kinds of
 * Submit build a matrix, wrap the mesh in a ball and leave early when the view does not see that
 * ball.
 */
#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"

namespace engine {
namespace {

struct Renderers {
    std::vector<Renderer*> enabled;
};

struct Ball {
    Vec3 center;
    float radius;
};

Ball BoundingBall(const Mesh& mesh, const Mat4& matrix) {
    // The longest axis decides, so an uneven scale cannot push vertices out of the ball: (1, 2, 3)
    // triples the radius.
    const float scale = std::sqrt(std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2])}));
    return {matrix * Vec4(mesh.bounds.center, 1), mesh.radius * scale};
}

Mat4 FacingCamera(const Transform& transform, const CameraView& view) {
    const Mat4 pose{Vec4(view.right, 0), Vec4(view.up, 0), Vec4(view.forward, 0), Vec4(transform.Position(), 1)};
    return glm::scale(glm::rotate(pose, Radians(transform.LocalEulerAngles().z), kForward), transform.WorldScale());
}

}  // namespace

const std::vector<Renderer*>& Renderer::Enabled() { return App().Service<Renderers>().enabled; }

void Renderer::OnEnable() {
    std::vector<Renderer*>& enabled = App().Service<Renderers>().enabled;
    indexInEnabled = enabled.size();
    enabled.push_back(this);
}

void Renderer::OnDisable() {
    std::vector<Renderer*>& enabled = App().Service<Renderers>().enabled;
    // The last renderer fills the gap, so it must learn its new index before the pop. Disabling A
    // in A, B, C leaves C, B; the order is not kept.
    enabled.back()->indexInEnabled = indexInEnabled;
    enabled[indexInEnabled] = enabled.back();
    enabled.pop_back();
}

Material& MeshRenderer::OwnMaterial(size_t slot) {
    MaterialPtr& material = materials.at(slot);
    // An empty slot has a count of 0, so it gets a new default material.
    if (material.use_count() != 1) material = MakeMaterial(material ? *material : Material{});
    return *material;
}

void MeshRenderer::SetOpacity(float share) {
    const Color designed = materials.at(0)->color;
    // The alpha starts from the material's, not from `color`, so calls do not add up: 0.5 twice is
    // still 0.5.
    color = designed.WithAlpha(designed.a * share);
}

float MeshRenderer::Opacity() const { return color ? color->a / std::max(materials.at(0)->color.a, 1e-4f) : 1; }

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->bounds : Bounds{}).Transformed(transform.LocalToWorld());
}

bool MeshRenderer::IsVisible() const {
    if (!mesh || !IsActiveAndEnabled()) return false;
    const Ball ball = BoundingBall(*mesh, transform.LocalToWorld());
    return std::ranges::any_of(Camera::Enabled(), [&](const Camera* camera) {
        return camera->View().Sees(ball.center, ball.radius, gameObject.Layer());
    });
}

void MeshRenderer::Submit(DrawList& list) const {
    if (!mesh) return;
    const CameraView& view = list.View();
    const Mat4 matrix = facesCamera ? FacingCamera(transform, view) : transform.LocalToWorld();
    const Ball ball = BoundingBall(*mesh, matrix);
    if (ball.radius == 0 || !view.Sees(ball.center, ball.radius, gameObject.Layer())) return;
    // Even the nearest point of the ball must be past the fog: with `fogEnd` 170, a radius of 5 is
    // lost beyond depth 175. Materials without fog are still drawn.
    const bool isLostInFog = view.Depth(ball.center) - ball.radius > view.fogEnd;
    const Mesh& detail = list.DetailFor(*mesh, ball.center, ball.radius);
    for (size_t slot = 0; slot < std::min(materials.size(), detail.slots.size()); ++slot) {
        const Material* material = materials[slot].get();
        if (!material || (isLostInFog && material->fog)) continue;
        list.AddMesh(detail, slot, *material, matrix, color.value_or(material->color),
                     emission.value_or(material->emission));
    }
}

void SpriteRenderer::Submit(DrawList& list) const {
    static const MeshPtr quad = mesh::Quad();
    if (!sprite) return;
    const Mat4 matrix =
        glm::scale(facesCamera ? FacingCamera(transform, list.View()) : transform.LocalToWorld(), Vec3(size, 1));
    const Ball ball = BoundingBall(*quad, matrix);
    if (!list.View().Sees(ball.center, ball.radius, gameObject.Layer())) return;
    // `sprite` may be replaced at any time, so the material takes it up on each submit.
    material.texture = sprite;
    list.AddMesh(*quad, 0, material, matrix, color, material.emission);
}

}  // namespace engine
