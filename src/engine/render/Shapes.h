#pragma once

#include "engine/render/Mesh.h"

/// Generated meshes. Equal arguments give the very same mesh, so equal shapes are drawn together and a recipe may ask
/// again each time it runs. Solids are centred on the origin with their axis along Y. Texture coordinates are in world
/// units, except on Quad (0 to 1), on Sphere (0 to 1, projected from the front) and on turned solids (0 to 1 around the
/// axis and along the outline).
namespace engine::mesh {

/// Loses detail as it shrinks on screen.
MeshPtr Sphere(float radius = 0.5f);
MeshPtr Box(Vec3 size = Vec3{1});
/// `rounding` is the radius of the edges, at most half the shortest side.
MeshPtr RoundedBox(Vec3 size, float rounding = 0.15f);
MeshPtr Cylinder(float radius, float height, float rounding = 0.04f);
/// Points up.
MeshPtr Cone(float radius, float height);
/// `height` includes the two ends.
MeshPtr Capsule(float radius, float height);
/// Lies flat.
MeshPtr Torus(float radius, float tubeRadius);
/// Stands in the XY plane, facing -Z: towards a camera that looks along +Z.
MeshPtr Quad(Vec2 size = Vec2{1});
/// Lies in the XZ plane, facing up.
MeshPtr Plane(Vec2 size);

/// Turns an outline of (radius, height) points about Y. List it from the bottom up for a surface that faces outwards.
/// Here and below, a corner of more than 40 degrees stays sharp and a gentler one is shaded smooth.
MeshPtr Lathe(const std::vector<Vec2>& outline, int segments = 24);
/// Gives a thickness along Z to a closed outline in the XY plane, which may be concave but must not cross itself.
MeshPtr Extrude(const std::vector<Vec2>& outline, float depth);

struct PathPose {
    Vec3 position;
    Quat rotation;  ///< +Z runs along the path.
};
/// Draws a profile of (right, up) points along a path. Listed from left to right it faces up, so a closed one goes
/// clockwise; one that ends where it began gets end caps. u is the profile's x, and v the distance along the path.
MeshPtr Sweep(const std::vector<Vec2>& profile, const std::vector<PathPose>& path);
/// Upright poses through the points, each facing the way the line runs there.
std::vector<PathPose> PathThrough(const std::vector<Vec3>& points);

/// Closed, clockwise outlines for Sweep and Extrude.
std::vector<Vec2> RoundedRectOutline(Vec2 size, float rounding, Vec2 center = {});
std::vector<Vec2> CircleOutline(float radius, Vec2 center = {});
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int points = 5);

struct Piece {
    MeshPtr mesh;
    Color color;
    Vec3 position;
    Vec3 euler;
    Vec3 scale{1};
    int slot = 0;  ///< Which of the renderer's materials draws it.
};
/// One mesh from many, each placed and coloured: with a white material a whole model is one draw.
MeshPtr Combine(const std::vector<Piece>& pieces);

}  // namespace engine::mesh
