#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// What a distance beyond either end of a path means.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

/// A place between two vertices.
struct TimeOnPathData {
    int previousIndex = 0;
    int nextIndex = 0;
    float percentBetweenIndices = 0;
};

/// An open line through vertices, measured along its length. It never banks: its up is the world's.
class VertexPath {
public:
    /// Takes a copy without repeated points. Without any, it is a point at the origin.
    explicit VertexPath(std::span<const Vec3> points = {});

    const std::vector<Vec3>& Vertices() const { return vertices; }
    float Length() const { return lengths.back(); }

    Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    /// Of length 1, and turning smoothly from vertex to vertex.
    Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;
    /// +Z along the path, +X level and to its right.
    Quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop) const;

    float GetClosestDistanceAlongPath(Vec3 point) const;
    Vec3 GetClosestPointOnPath(Vec3 point) const { return GetPointAtDistance(GetClosestDistanceAlongPath(point)); }

    /// Keeps the vertices nearer than `range` for the trimmed search, so that each ball tests few segments.
    void FindClosestPointsInRange(Vec3 centre, float range);
    /// Searches among the kept vertices, or the whole path while fewer than two are kept.
    float GetClosestDistanceAlongTrimmedPath(Vec3 point) const;
    /// Successive entries of `indexes` form the segments, neighbours or not.
    TimeOnPathData CalculateClosestPointOnTrimmedPathData(Vec3 point, std::span<const int> indexes) const;

private:
    /// A run of kept vertices, none of which is farther than `bulge` from the chord between its ends.
    struct Stretch {
        size_t first, count;
        Vec3 start, chord;
        float bulge;
    };

    TimeOnPathData Locate(float distance, EndOfPathInstruction end) const;
    float DistanceAt(TimeOnPathData place) const;

    std::vector<Vec3> vertices;
    std::vector<Vec3> directions;
    std::vector<float> lengths;  ///< From the start to each vertex.
    std::vector<int> allIndexes;
    std::vector<int> keptIndexes;
    std::vector<Stretch> keptStretches;
};

/// Samples a chain of cubic Bezier segments given as anchor, control, control, anchor... A vertex is set at each
/// anchor, and wherever the curve has turned by `maxAngleError` degrees and run `minVertexSpacing` since the last one.
std::vector<Vec3> BezierPoints(std::span<const Vec3> points, float maxAngleError, float minVertexSpacing);
/// Samples a smooth curve through the points. It is smooth at the seam too when the last point is the first.
std::vector<Vec3> CatmullRomPoints(std::span<const Vec3> points);

}  // namespace engine
