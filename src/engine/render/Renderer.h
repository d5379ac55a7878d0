#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class DrawList;

/// Something that cameras draw while it is enabled, if they see its object's layer.
class Renderer : public Component {
public:
    static const std::vector<Renderer*>& Enabled();

    /// Adds what the list's view sees of it.
    virtual void Submit(DrawList& list) const = 0;
    virtual void SubmitOverCanvas(DrawList&) const {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    size_t indexInEnabled = 0;
};

/// Draws a mesh, each slot with the material of the same index. Equal meshes with equal looks share one draw call.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)), materials{std::move(material)} {}

    MeshPtr mesh;
    /// Shared: a change to one shows on all its users. A slot without a material is not drawn.
    std::vector<MaterialPtr> materials;
    /// These two replace those of the materials, for this object alone.
    std::optional<Color> color, emission;
    bool facesCamera = false;  ///< Takes the camera's rotation, but for its own turn about Z: for a Quad.

    /// A copy of the slot's material that is this renderer's own to change, made unless it is the only user already.
    Material& OwnMaterial(size_t slot = 0);
    /// Shows the first material's colour with its alpha times `share`: 0 is clear, 1 as the material has it.
    void SetOpacity(float share);
    /// That share now; 1 while nothing has set it.
    float Opacity() const;
    Bounds WorldBounds() const;
    /// Whether an enabled camera has it in view now. The answer is the same whether or not frames are drawn.
    bool IsVisible() const;

    void Submit(DrawList& list) const override;
};

/// A flat, unlit picture in the object's XY plane, which reads correctly to a camera that looks along +Z.
class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(TexturePtr sprite = {}, Vec2 size = Vec2{1}) : sprite(std::move(sprite)), size(size) {}

    TexturePtr sprite;  ///< Such as Texture::FromSvg("icons/coin.svg").
    Vec2 size;
    Color color;
    bool facesCamera = false;

    void Submit(DrawList& list) const override;

private:
    /// After glass, so that an icon on a gate's pane stays clear.
    mutable Material material{.shading = Shading::Unlit, .blend = Blend::Transparent, .doubleSided = true, .order = 1};
};

}  // namespace engine
