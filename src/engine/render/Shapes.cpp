/*
 * Builds ready-made meshes and caches them under keys made from the raw bytes of their arguments.
 * Lathe turns an outline about the Y axis, Sweep carries a profile along a path, and boxes, balls
 * and flat shapes fill grids directly. All triangles go through AddTriangle, which takes the
 * winding from the normals, so a builder must get its normals right but need not mind the order of
 * corners. Cached runs a builder only for a new key and finishes the result. Combine merges
 * finished meshes, and its cache entry keeps them alive.
 */
#include "engine/render/Shapes.h"

#include <numeric>

namespace engine::mesh {
namespace {

using Outline = std::vector<Vec2>;

constexpr float kSmoothCornerCosine = 0.766f;  // 40 degrees

template <class T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void AppendBytes(std::string& key, const Piece& piece) {
    // The mesh counts by its address, not its contents, so two equal meshes built apart give
    // different keys.
    AppendBytes(key, piece.mesh.get());
    AppendBytes(key, piece.color);
    AppendBytes(key, std::array{piece.position, piece.euler, piece.scale});
    AppendBytes(key, piece.slot);
}

template <class T>
void AppendBytes(std::string& key, const std::vector<T>& values) {
    // The count keeps neighbouring lists apart. Without it, the end of a profile and the start of
    // a path in Sweep's key could trade bytes, and two shapes could share one key.
    AppendBytes(key, values.size());
    for (const T& value : values) AppendBytes(key, value);
}

// The shape's name leads, so that a Quad and a Plane of the same size do not meet under one key.
template <class... Arguments>
std::string Key(std::string shape, const Arguments&... arguments) {
    (AppendBytes(shape, arguments), ...);
    return shape;
}

/// Meshes nobody holds are dropped now and then, since every level's road is a new one.
class Cache {
public:
    /// `sources` are the meshes whose addresses are in the key, kept so that no other mesh can get those addresses.
    MeshPtr Get(const std::string& key, const std::function<Mesh()>& build, std::vector<Piece> sources) {
        if (const auto found = entries.find(key); found != entries.end()) return found->second.mesh;
        const MeshPtr mesh = Mesh::Finish(build());
        verticesSinceSweep += mesh->vertices.size();
        // This runs before the new mesh is stored, so the sweep cannot touch it.
        if (verticesSinceSweep > kVerticesPerSweep) DropUnused();
        entries[key] = {mesh, std::move(sources)};
        return mesh;
    }

private:
    // Counts vertices built since the last sweep, not those held now.
    static constexpr size_t kVerticesPerSweep = 1'000'000;
    struct Entry {
        MeshPtr mesh;
        std::vector<Piece> sources;
    };

    void DropUnused() {
        // A count of 1 means that only the cache holds the mesh. One that is also a source of a
        // combined mesh has a higher count, so it may have to wait for the sweep after its user
        // has gone.
        std::erase_if(entries, [](const auto& entry) { return entry.second.mesh.use_count() == 1; });
        verticesSinceSweep = 0;
    }

    std::unordered_map<std::string, Entry> entries;
    size_t verticesSinceSweep = 0;
};

MeshPtr Cached(const std::string& key, const std::function<Mesh()>& build, std::vector<Piece> sources = {}) {
    static Cache cache;
    return cache.Get(key, build, std::move(sources));
}

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }
// Positive when `b` points to the left of `a`: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
bool Coincide(Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; }
// A closed outline repeats its first point at the end, so even a triangle has four.
bool IsClosed(const Outline& outline) { return outline.size() > 3 && Coincide(outline.front(), outline.back()); }

// Both ends are included, which makes `steps` + 1 points. Going from a higher angle to a lower one
// runs clockwise.
void AppendArc(Outline& outline, Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    for (int i = 0; i <= steps; ++i)
        outline.push_back(center + radius * Direction(Radians(Lerp(fromDegrees, toDegrees, float(i) / float(steps)))));
}

/// Winds the triangle to agree with its normals, and leaves it out when it has no area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
    // Grids rely on this where a row shrinks to a point, as on a lathe's axis, or where a sharp
    // corner has two points in one place.
    if (SqrLength(facing) < 1e-14f) return;
    // Clockwise corners (0, 0), (0, 1), (1, 1) give a product along -Z, towards a viewer who looks
    // along +Z. So a product that agrees with the normals is already clockwise from outside.
    if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Calls `vertexAt` row by row, and from the first column to the last within each; Sweep counts on
// that order to measure its path.
void AddGrid(Mesh& mesh, size_t rows, size_t columns,
             const std::function<Vertex(size_t row, size_t column)>& vertexAt) {
    for (size_t row = 0; row < rows; ++row) {
        for (size_t column = 0; column < columns; ++column) {
            // With 3 columns in an empty mesh, vertex 4 has `above` 1 and makes the triangles 0,
            // 1, 4 and 0, 4, 3. In row 0 `above` wraps round, but is not used.
            const auto here = uint32_t(mesh.vertices.size()), above = here - uint32_t(columns);
            mesh.vertices.push_back(vertexAt(row, column));
            if (row == 0 || column == 0) continue;
            AddTriangle(mesh, above - 1, above, here);
            AddTriangle(mesh, above - 1, here, here - 1);
        }
    }
}

struct OutlinePoint {
    Vec2 position, normal;
};

/// Gives each point the normal on the left of the line; a sharp corner becomes two points.
std::vector<OutlinePoint> WithNormals(Outline outline) {
    // Points that coincide must go first, since an edge without length has no direction to
    // normalize.
    outline.erase(std::unique(outline.begin(), outline.end(), Coincide), outline.end());
    if (outline.size() < 2) return {};
    const size_t last = outline.size() - 1;
    const bool isClosed = IsClosed(outline);
    const auto edge = [&](size_t i) { return outline[i + 1] - outline[i]; };
    const auto left = [](Vec2 along) { return glm::normalize(Vec2{-along.y, along.x}); };

    std::vector<OutlinePoint> points;
    for (size_t i = 0; i <= last; ++i) {
        // At its ends a closed outline looks round to the edge on the other side of the seam,
        // while an open one uses its only edge twice and so gets a single point there.
        const Vec2 before = edge(i > 0 ? i - 1 : isClosed ? last - 1 : 0);
        const Vec2 after = edge(i < last ? i : isClosed ? 0 : last - 1);
        if (glm::dot(left(before), left(after)) > kSmoothCornerCosine) {
            // The longer edge has more say, which keeps a flat side flat next to a rounded corner.
            points.push_back({outline[i], left(before + after)});
            continue;
        }
        // At a sharp seam the first point takes only the edge after it and the last only the edge
        // before. A closed square of 5 points thus becomes 8, two for each side.
        if (i > 0) points.push_back({outline[i], left(before)});
        if (i < last) points.push_back({outline[i], left(after)});
    }
    return points;
}

// Expects a clockwise ring, where a corner that sticks out has a negative cross product. No other
// point may lie in the triangle or on its edge, except those that coincide with a corner of it.
bool IsEar(const Outline& outline, const std::vector<uint32_t>& ring, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b) <= 0 && std::ranges::none_of(ring, [&](uint32_t i) {
               const Vec2 p = outline[i];
               if (Coincide(p, a) || Coincide(p, b) || Coincide(p, c)) return false;
               return Cross(b - a, p - a) <= 0 && Cross(c - b, p - b) <= 0 && Cross(a - c, p - c) <= 0;
           });
}

Outline ClosedClockwise(Outline outline) {
    if (!outline.empty() && !IsClosed(outline)) outline.push_back(outline.front());
    outline.erase(std::unique(outline.begin(), outline.end(), Coincide), outline.end());
    // Twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2, so it runs
    // counterclockwise and is reversed. Clockwise outlines have their outside on the left, where
    // WithNormals points.
    float area = 0;
    for (size_t i = 1; i < outline.size(); ++i) area += Cross(outline[i - 1], outline[i]);
    if (area > 0) std::ranges::reverse(outline);
    return outline;
}

/// Fills the outline by cutting off one corner after another.
void AddCap(Mesh& mesh, const Outline& profile, const PathPose& pose, float facing) {
    const Outline outline = ClosedClockwise(profile);
    const auto first = uint32_t(mesh.vertices.size());
    // The cap has vertices of its own, because its flat normal differs from those of the sides it
    // meets.
    for (Vec2 point : outline)
        mesh.vertices.push_back(
            {pose.position + pose.rotation * Vec3(point, 0), pose.rotation * kForward * facing, point});
    // Leaves out the last point, which repeats the first. The outline must not be empty; Sweep
    // makes sure by capping closed profiles only.
    std::vector<uint32_t> ring(outline.size() - 1);
    std::iota(ring.begin(), ring.end(), 0);
    for (size_t i = 0; ring.size() >= 3 && i < ring.size(); ++i) {
        const uint32_t a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
        if (!IsEar(outline, ring, outline[a], outline[b], outline[c])) continue;
        AddTriangle(mesh, first + a, first + b, first + c);
        ring.erase(ring.begin() + ptrdiff_t(i));
        // Wraps to 0 at the loop's increment. Each cut can turn an earlier corner into an ear, so
        // the search starts over; it ends when two corners are left or a whole pass finds none.
        i = size_t(-1);
    }
}

Mesh Revolve(const std::vector<OutlinePoint>& points, int segments) {
    Mesh mesh;
    // The extra column lies on the first one but has u = 1, so that a texture can meet itself at
    // the seam.
    AddGrid(mesh, points.size(), segments + 1, [&](size_t row, size_t column) {
        const float turn = float(column) / float(segments);
        const Vec2 around = Direction(turn * 2 * kPi);
        const auto place = [&](Vec2 p) { return Vec3{p.x * around.x, p.y, p.x * around.y}; };
        return Vertex{
            place(points[row].position), place(points[row].normal), {turn, 1 - float(row) / float(points.size() - 1)}};
    });
    return mesh;
}

/// A cube blown up into a ball, which spends its triangles more evenly than rings do.
Mesh BuildSphere(float radius, int divisions) {
    Mesh mesh;
    // Steps by equal angles rather than equal lengths, as even steps on the cube would crowd at
    // its corners on the ball. Four divisions give -1, -0.41, 0, 0.41, 1.
    const auto spread = [&](size_t i) { return std::tan((float(i) / float(divisions) - 0.5f) * kPi / 2); };
    for (int face = 0; face < 6; ++face) {
        AddGrid(mesh, divisions + 1, divisions + 1, [&](size_t row, size_t column) {
            Vec3 onCube;
            onCube[face % 3] = face < 3 ? 1 : -1;
            onCube[(face + 1) % 3] = spread(row);
            onCube[(face + 2) % 3] = spread(column);
            const Vec3 normal = glm::normalize(onCube);
            return Vertex{normal * radius, normal, Vec2{normal} * 0.5f + 0.5f};
        });
    }
    return mesh;
}

/// Where a rounded box's grid lines cross one axis: dense in the rounding, none across the flat.
std::vector<float> BoxGridLines(float half, float rounding) {
    if (rounding <= 0) return {-half, half};
    // The middle line is where the surface has turned 22.5 degrees, half of the 45 at which two
    // faces meet. A half of 1 with rounding 0.2 gives a flat of 0.8 and a middle of about 0.883.
    const float flat = half - rounding, middle = flat + rounding * std::tan(kPi / 8);
    return {-half, -middle, -flat, flat, middle, half};
}

void AddBoxFace(Mesh& mesh, Vec3 half, float rounding, int axis, float side) {
    const int uAxis = axis == 0 ? 2 : 0, vAxis = axis == 1 ? 2 : 1;
    const std::vector<float> us = BoxGridLines(half[uAxis], rounding), vs = BoxGridLines(half[vAxis], rounding);
    AddGrid(mesh, vs.size(), us.size(), [&](size_t row, size_t column) {
        Vec3 point, normal;
        point[axis] = half[axis] * side;
        point[uAxis] = us[column];
        point[vAxis] = vs[row];
        normal[axis] = side;
        // The nearest point of the box shrunk by `rounding`. The surface lies that far from it
        // along the normal, which bends edges and corners round and leaves the flat part in place.
        const Vec3 core = glm::clamp(point, rounding - half, half - rounding);
        // Without rounding the point is its own core, and there would be no direction to
        // normalize.
        if (rounding > 0) normal = glm::normalize(point - core);
        return Vertex{core + normal * rounding, normal, {us[column], vs[row]}};
    });
}

void AppendPiece(Mesh& mesh, const Piece& piece) {
    const Quat rotation = Euler(piece.euler);
    const auto first = uint32_t(mesh.vertices.size());
    // Normals are divided by the scale so that they stay upright on a stretched surface. A
    // mirroring scale turns the triangles over, which AddTriangle puts right.
    for (const Vertex& v : piece.mesh->vertices) {
        mesh.vertices.push_back({piece.position + rotation * (v.position * piece.scale),
                                 rotation * Normalized(v.normal / piece.scale), v.uv, v.color * piece.color});
    }
    const std::vector<uint32_t>& indices = piece.mesh->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(mesh, first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

/// A model is mostly small parts, which do not need a sphere's finest level.
Piece WithModestDetail(Piece piece) {
    // Goes down one level only: a Sphere of 12 divisions is replaced by its 6.
    if (piece.mesh->lowDetail) piece.mesh = piece.mesh->lowDetail;
    return piece;
}

}  // namespace

MeshPtr Sphere(float radius) {
    struct Level {
        int divisions;
        float fromPixels;
    };
    // Coarsest first, because each level owns the one before it as `lowDetail`. At a radius of 30
    // pixels the ball is below 50, so the level of 6 divisions is drawn, which holds down to 22.
    static constexpr Level kLevels[] = {{2, 0}, {3, 6}, {4, 12}, {6, 22}, {12, 50}};
    return Cached(Key("sphere", radius), [&] {
        Mesh mesh;
        for (const Level& level : kLevels) {
            const MeshPtr coarser = mesh.vertices.empty() ? nullptr : Mesh::Finish(std::move(mesh));
            mesh = BuildSphere(radius, level.divisions);
            mesh.lowDetail = coarser;
            mesh.lowDetailPixels = level.fromPixels;
        }
        return mesh;
    });
}

MeshPtr Box(Vec3 size) { return RoundedBox(size, 0); }

MeshPtr RoundedBox(Vec3 size, float rounding) {
    return Cached(Key("box", size, rounding), [&] {
        const Vec3 half = glm::abs(size) / 2.f;
        Mesh mesh;
        // The rounding is held to half of the shortest side: a size of (2, 1, 4) with rounding 0.8
        // uses 0.5.
        for (int face = 0; face < 6; ++face)
            AddBoxFace(mesh, half, std::min({rounding, half.x, half.y, half.z}), face % 3, face < 3 ? 1 : -1);
        return mesh;
    });
}

MeshPtr Cylinder(float radius, float height, float rounding) {
    const float half = height / 2;
    rounding = std::min({rounding, radius, half});
    const int steps = rounding > 0.2f ? 6 : 3;
    // Runs from the axis at the bottom, out and up the side, and back to the axis at the top, as
    // Lathe needs. With no rounding each arc falls into one point, which WithNormals merges into a
    // sharp rim.
    Outline outline{{0, -half}};
    AppendArc(outline, {radius - rounding, rounding - half}, rounding, -90, 0, steps);
    AppendArc(outline, {radius - rounding, half - rounding}, rounding, 0, 90, steps);
    outline.push_back({0, half});
    return Lathe(outline, radius > 1.5f ? 48 : radius > 0.25f ? 24 : 12);
}

// The extra ring lies on the straight slope, nine tenths of the way up where a tenth of the radius
// is left, so the shape stays the same.
MeshPtr Cone(float radius, float height) {
    // The ring near the tip keeps the shading from streaking.
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius * 0.1f, height * 0.4f}, {0, height / 2}});
}

MeshPtr Capsule(float radius, float height) { return Cylinder(radius, height, radius); }

MeshPtr Torus(float radius, float tubeRadius) {
    Outline outline = CircleOutline(tubeRadius, {radius, 0});
    // Lathe reverses its outline again, which brings the circle back to clockwise with its normals
    // outward.
    std::ranges::reverse(outline);
    return Lathe(outline, radius > 1.5f ? 48 : 28);
}

MeshPtr Quad(Vec2 size) {
    return Cached(Key("quad", size), [&] {
        Mesh mesh;
        AddGrid(mesh, 2, 2, [&](size_t row, size_t column) {
            const Vec2 uv{column, row};
            return Vertex{Vec3((uv - 0.5f) * size, 0), -kForward, uv};
        });
        return mesh;
    });
}

MeshPtr Plane(Vec2 size) {
    return Cached(Key("plane", size), [&] {
        Mesh mesh;
        AddGrid(mesh, 2, 2, [&](size_t row, size_t column) {
            // The texture coordinates are lengths from the centre, not shares of the size: a width
            // of 10 runs from -5 to 5, so a larger plane does not stretch its texture.
            const Vec2 uv = (Vec2{column, row} - 0.5f) * size;
            return Vertex{{uv.x, 0, uv.y}, kUp, uv};
        });
        return mesh;
    });
}

MeshPtr Lathe(const Outline& outline, int segments) {
    return Cached(Key("lathe", outline, segments), [&] {
        // Callers give the outline from bottom to top, which has the axis on its left. Reversed,
        // it has the outside there, and the normals point outward.
        return Revolve(WithNormals({outline.rbegin(), outline.rend()}), std::max(segments, 3));
    });
}

MeshPtr Extrude(const Outline& outline, float depth) {
    // The profile is closed and made clockwise first, so Sweep gives it outward sides and a cap at
    // both ends.
    return Sweep(ClosedClockwise(outline), {{{0, 0, -depth / 2}}, {{0, 0, depth / 2}}});
}

MeshPtr Sweep(const Outline& profile, const std::vector<PathPose>& path) {
    return Cached(Key("sweep", profile, path), [&] {
        const std::vector<OutlinePoint> points = WithNormals(profile);
        Mesh mesh;
        float distance = 0;
        AddGrid(mesh, path.size(), points.size(), [&](size_t row, size_t column) {
            const auto& [position, rotation] = path[row];
            // Grows once a row, at its first column. Poses at z = 0, 3 and 7 give v = 0, 3 and 7,
            // so a texture keeps its scale however the path is divided.
            if (row > 0 && column == 0) distance += Distance(position, path[row - 1].position);
            const OutlinePoint& point = points[column];
            return Vertex{position + rotation * Vec3(point.position, 0),
                          rotation * Vec3(point.normal, 0),
                          {point.position.x, distance}};
        });
        // An open profile encloses nothing to fill. The first cap faces back along the path and
        // the last one forward.
        if (IsClosed(profile) && !path.empty()) {
            AddCap(mesh, profile, path.front(), -1);
            AddCap(mesh, profile, path.back(), 1);
        }
        return mesh;
    });
}

std::vector<PathPose> PathThrough(const std::vector<Vec3>& points) {
    std::vector<PathPose> path;
    // Each pose looks from the point before it to the point after, which halves the turn at a
    // corner between equal steps; the ends use their one neighbour.
    for (size_t i = 0; i < points.size(); ++i)
        path.push_back(
            {points[i], LookRotation(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0])});
    return path;
}

Outline RoundedRectOutline(Vec2 size, float rounding, Vec2 center) {
    rounding = std::min({rounding, size.x / 2, size.y / 2});
    const Vec2 core = size / 2.f - rounding;
    Outline outline;
    float degrees = 180;
    // Clockwise from the top left, whose arc goes from 180 to 90 degrees. The straight sides are
    // the gaps between one arc's end and the next one's start.
    for (Vec2 corner : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        AppendArc(outline, center + core * corner, rounding, degrees, degrees - 90, 4);
        degrees -= 90;
    }
    outline.push_back(outline.front());
    return outline;
}

Outline CircleOutline(float radius, Vec2 center) {
    Outline outline;
    AppendArc(outline, center, radius, 360, 0, radius > 0.6f ? 24 : 12);
    // The sine and cosine of 360 and 0 degrees can differ by a rounding error; the copy closes the
    // circle exactly.
    outline.back() = outline.front();
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int points) {
    Outline outline;
    // Starts with an outer point at the top and goes clockwise by half a point's angle: 5 points
    // make 10 corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i)
        outline.push_back((i % 2 ? innerRadius : outerRadius) * Direction(kPi / 2 - float(i) * kPi / float(points)));
    return ClosedClockwise(outline);
}

MeshPtr Combine(const std::vector<Piece>& pieces) {
    const auto build = [&] {
        int slotCount = 0;
        for (const Piece& piece : pieces) slotCount = std::max(slotCount, piece.slot + 1);
        Mesh mesh;
        // Going slot by slot keeps the indices of each slot in one run, whatever the order of the
        // pieces. Slots 0 and 2 alone still make three, the middle one empty, so that materials
        // keep their places.
        for (int slot = 0; slot < slotCount; ++slot) {
            const size_t first = mesh.indices.size();
            for (const Piece& piece : pieces)
                if (piece.slot == slot) AppendPiece(mesh, WithModestDetail(piece));
            mesh.slots.push_back({first, mesh.indices.size() - first});
        }
        return mesh;
    };
    // The key holds the addresses of the pieces' meshes, so the pieces go along as sources.
    return Cached(Key("combine", pieces), build, pieces);
}

}  // namespace engine::mesh
