/*
 * Creates placed children that show a mesh, a shadow or a trail. The AddModel overloads lead into
 * one another: pieces become a mesh, a colour becomes plastic, a material becomes a shared
 * pointer, and the last step adds the renderer.
 */
#include "content/art/Models.h"

namespace vorrkal {

GameObject& AddChild(GameObject& parent, std::string name, const Placement& at) {
    GameObject& child = parent.AddChild(std::move(name));
    child.transform.SetLocalPosition(at.position);
    child.transform.SetLocalEulerAngles(at.euler);
    child.transform.SetLocalScale(at.scale);
    return child;
}

MeshRenderer& AddModel(GameObject& parent, std::string name, MeshPtr shape, MaterialPtr shared, const Placement& at) {
    return AddChild(parent, std::move(name), at).Add<MeshRenderer>(std::move(shape), std::move(shared));
}

// Makes a new material on each call. Copies that should share one need the overload that takes a
// MaterialPtr.
MeshRenderer& AddModel(GameObject& parent, std::string name, MeshPtr shape, const Material& material,
                       const Placement& at) {
    return AddModel(parent, std::move(name), std::move(shape), MakeMaterial(material), at);
}

MeshRenderer& AddModel(GameObject& parent, std::string name, MeshPtr shape, Color color, const Placement& at) {
    return AddModel(parent, std::move(name), std::move(shape), look::Plastic(color), at);
}

// A default Color is white, so the material leaves the pieces' own colours as they are.
MeshRenderer& AddModel(GameObject& parent, std::string name, const std::vector<mesh::Piece>& pieces,
                       const Placement& at) {
    return AddModel(parent, std::move(name), mesh::Combine(pieces), Color{}, at);
}

MeshRenderer& AddShadow(GameObject& parent, Vec2 size, Vec3 position) {
    // Made at the first call and then shared by all shadows, so a change to it would show on every
    // one of them.
    static const MaterialPtr shade = [] {
        Material material = look::Decal(Color::Hex(0x2B2A6B, 0.42f));
        material.order = -1;
        return MakeMaterial(material);
    }();
    // The quarter turn about X lays the quad down, so `size.y` runs along Z.
    return AddModel(parent, "Shadow", mesh::Quad(), shade, {position, {90, 0, 0}, {size, 1}});
}

TrailRenderer& AddTrail(GameObject& parent, Color color, float width, float seconds) {
    auto& trail = parent.AddChild("Trail").Add<TrailRenderer>();
    trail.startWidth = width;
    // A width of 0.8 narrows to 0.2, while the opacity goes from 85% of the colour's own to
    // nothing.
    trail.endWidth = width * 0.25f;
    trail.colors = {{color.WithAlpha(color.a * 0.85f), color.WithAlpha(0)}};
    trail.seconds = seconds;
    return trail;
}

}  // namespace vorrkal
