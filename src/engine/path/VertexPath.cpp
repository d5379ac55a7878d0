/*
 * Keeps a line of vertices with the distance travelled at each, and answers both which point lies
 * at a distance and which distance lies closest to a point. The first kind goes through `Locate`,
 * a binary search; the second scans segments. `FindClosestPointsInRange` prepares the trimmed
 * search, which uses that selection until the next call. The free functions at the end turn Bezier
 * and Catmull-Rom points into denser ones.
 */
#include "engine/path/VertexPath.h"

#include <cfloat>
#include <numeric>

namespace engine {
namespace {

constexpr float kBezierSamplesPerUnit = 10;
constexpr int kCatmullRomSamplesPerSegment = 12;

constexpr size_t kSegmentsPerStretch = 16;

/// How far along the segment the point closest to `offset` lies, from 0 to 1.
float ClosestFraction(Vec3 offset, Vec3 segment) {
    // An offset of (3, 1, 0) on a segment of (4, 0, 0) gives 12 / 16 = 0.75. The lower bound
    // avoids dividing by zero: a segment without length gives 0, its start.
    return Clamp01(glm::dot(offset, segment) / std::max(SqrLength(segment), FLT_MIN));
}

float SqrGap(Vec3 offset, Vec3 segment) { return SqrLength(offset - segment * ClosestFraction(offset, segment)); }

Vec3 BezierAt(std::span<const Vec3> p, float t) {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

void AppendBezier(std::span<const Vec3> p, float maxAngleError, float minVertexSpacing, std::vector<Vec3>& sampled) {
    // The lines between the control points are at least as long as the curve, so this does not
    // sample too sparsely. A rough length of 2.5 gives 25 samples.
    const float roughLength = Distance(p[0], p[1]) + Distance(p[1], p[2]) + Distance(p[2], p[3]);
    const int samples = std::max(CeilToInt(roughLength * kBezierSamplesPerUnit), 1);
    // The start is already the last entry of `sampled`, and the end is added after the loop
    // whatever the tests say.
    for (int i = 1; i < samples; ++i) {
        const Vec3 point = BezierAt(p, float(i) / float(samples));
        const Vec3 onward = BezierAt(p, float(i + 1) / float(samples)) - point;
        // The gap to the end counts too, or the last vertex could follow the one before it too
        // closely.
        const float room = std::min(Distance(point, sampled.back()), Distance(point, p[3]));
        // A vertex is kept only where the curve has turned far enough since the last one, so
        // straight parts need few.
        if (room >= minVertexSpacing && Angle(point - sampled.back(), onward) > maxAngleError) sampled.push_back(point);
    }
    sampled.push_back(p[3]);
}

}  // namespace

// There is at least one vertex even without points, so `back` is valid from the start. The first
// point then meets itself in the loop and is skipped.
VertexPath::VertexPath(std::span<const Vec3> points) : vertices{points.empty() ? Vec3{} : points.front()}, lengths{0} {
    for (const Vec3 point : points) {
        const float step = Distance(point, vertices.back());
        // A point on top of the last kept vertex would make a segment without direction. Comparing
        // with the kept vertex lets many tiny steps add up until one counts.
        if (step < 1e-4f) continue;
        vertices.push_back(point);
        lengths.push_back(lengths.back() + step);
    }
    // The shorter neighbour has more say, so that a long straight stays straight up to the bend that ends it.
    const auto weighted = [](Vec3 step) { return SqrLength(step) > 0 ? step / SqrLength(step) : Vec3{}; };
    // Dividing by the squared length leaves a weight of one over the length: a neighbour 1 away
    // counts ten times as much as one 10 away. At either end the missing step is zero, and the
    // other decides alone.
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 before = vertices[i] - vertices[i > 0 ? i - 1 : i];
        const Vec3 after = vertices[std::min(i + 1, vertices.size() - 1)] - vertices[i];
        const Vec3 direction = Normalized(weighted(before) + weighted(after));
        // Nothing is left for a single vertex, or where the path turns straight back with equal
        // steps.
        directions.push_back(direction == Vec3{} ? kForward : direction);
    }
    allIndexes.resize(vertices.size());
    std::iota(allIndexes.begin(), allIndexes.end(), 0);
}

TimeOnPathData VertexPath::Locate(float distance, EndOfPathInstruction end) const {
    // With a single vertex, the search range below would end before it begins.
    if (vertices.size() < 2) return {};
    if (end == EndOfPathInstruction::Loop) distance = Repeat(distance, Length());
    // Runs there and back: on a length of 10, a distance of 13 gives 10 - |13 - 10| = 7.
    if (end == EndOfPathInstruction::Reverse) distance = Length() - std::abs(Repeat(distance, 2 * Length()) - Length());
    // Leaving out the first and last lengths keeps `next` between 1 and the last index, even for a
    // distance off the path. With lengths 0, 4 and 10, a distance of 6 lies a third of the way
    // from vertex 1 to 2.
    const int next = int(std::upper_bound(lengths.begin() + 1, lengths.end() - 1, distance) - lengths.begin());
    return {next - 1, next, InverseLerp(lengths[next - 1], lengths[next], distance)};
}

Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    const auto [previous, next, fraction] = Locate(distance, end);
    return Lerp(vertices[previous], vertices[next], fraction);
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    const auto [previous, next, fraction] = Locate(distance, end);
    // A blend of two unit vectors is shorter than 1 wherever they differ.
    return Normalized(Lerp(directions[previous], directions[next], fraction));
}

Quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return LookRotation(GetDirectionAtDistance(distance, end));
}

float VertexPath::DistanceAt(TimeOnPathData place) const {
    return Lerp(lengths[place.previousIndex], lengths[place.nextIndex], place.percentBetweenIndices);
}

float VertexPath::GetClosestDistanceAlongPath(Vec3 point) const {
    return DistanceAt(CalculateClosestPointOnTrimmedPathData(point, allIndexes));
}

void VertexPath::FindClosestPointsInRange(Vec3 centre, float range) {
    keptIndexes.clear();
    for (const int index : allIndexes) {
        if (SqrLength(vertices[index] - centre) < range * range) keptIndexes.push_back(index);
    }
    keptStretches.clear();
    for (size_t first = 0; first + 1 < keptIndexes.size(); first += kSegmentsPerStretch) {
        // Neighbouring stretches share a vertex, so that no segment between them is lost. 40 kept
        // vertices give stretches that start at 0, 16 and 32, with 17, 17 and 8 vertices.
        const size_t count = std::min(kSegmentsPerStretch + 1, keptIndexes.size() - first);
        const Vec3 start = vertices[keptIndexes[first]], chord = vertices[keptIndexes[first + count - 1]] - start;
        // The farthest that a vertex lies from the chord. The segments between vertices are
        // straight, so they stay within it too.
        float sqrBulge = 0;
        for (const int index : std::span(keptIndexes).subspan(first, count))
            sqrBulge = std::max(sqrBulge, SqrGap(vertices[index] - start, chord));
        keptStretches.push_back({first, count, start, chord, std::sqrt(sqrBulge)});
    }
}

// A bend has hundreds of segments. The chords tell which few stretches can hold the closest one.
float VertexPath::GetClosestDistanceAlongTrimmedPath(Vec3 point) const {
    // Nothing was kept, or only one vertex, so the whole path is searched.
    if (keptStretches.empty()) return GetClosestDistanceAlongPath(point);
    // The closest point is at most this far away, since each stretch comes within its bulge of
    // every point on its chord. The small extra absorbs rounding.
    float reach = FLT_MAX;
    for (const Stretch& stretch : keptStretches)
        reach = std::min(reach, std::sqrt(SqrGap(point - stretch.start, stretch.chord)) + stretch.bulge + 1e-4f);
    size_t first = keptIndexes.size(), end = 0;
    for (const Stretch& stretch : keptStretches) {
        // With a reach of 2.5, a stretch whose chord is 4 away and whose bulge is 1 comes no
        // closer than 3, so it is skipped.
        const float limit = reach + stretch.bulge;
        if (SqrGap(point - stretch.start, stretch.chord) > limit * limit) continue;
        // Everything from the first to the last stretch that passes is searched, including those
        // between, which keeps the indexes in one run.
        first = std::min(first, stretch.first);
        end = stretch.first + stretch.count;
    }
    if (end == 0) return 0;  // The point is not a number.
    return DistanceAt(
        CalculateClosestPointOnTrimmedPathData(point, std::span(keptIndexes).subspan(first, end - first)));
}

// Joins each index to the one before it, so they must be in path order. With fewer than two, the
// result keeps its defaults.
TimeOnPathData VertexPath::CalculateClosestPointOnTrimmedPathData(Vec3 point, std::span<const int> indexes) const {
    TimeOnPathData closest;
    float best = FLT_MAX;
    for (size_t k = 1; k < indexes.size(); ++k) {
        const int a = indexes[k - 1], b = indexes[k];
        if (size_t(a) >= vertices.size() || size_t(b) >= vertices.size()) break;
        const Vec3 segment = vertices[b] - vertices[a], offset = point - vertices[a];
        const float fraction = ClosestFraction(offset, segment);
        const float gap = SqrLength(offset - segment * fraction);
        // On a tie the earlier segment wins.
        if (gap < best) best = gap, closest = {a, b, fraction};
    }
    return closest;
}

std::vector<Vec3> BezierPoints(std::span<const Vec3> points, float maxAngleError, float minVertexSpacing) {
    if (points.size() < 4) return {points.begin(), points.end()};
    std::vector<Vec3> sampled{points.front()};
    // Pieces share their end points: 7 points make two, 0 to 3 and 3 to 6. An eighth would be
    // ignored, as it completes no piece.
    for (size_t i = 0; i + 3 < points.size(); i += 3)
        AppendBezier(points.subspan(i, 4), maxAngleError, minVertexSpacing, sampled);
    return sampled;
}

std::vector<Vec3> CatmullRomPoints(std::span<const Vec3> points) {
    if (points.size() < 3) return {points.begin(), points.end()};
    const size_t last = points.size() - 1;
    const bool isClosed = Distance(points[0], points[last]) < 1e-4f;
    std::vector<Vec3> sampled{points[0]};
    for (size_t i = 0; i < last; ++i) {
        // A closed path borrows the neighbour across the join, so the curve passes it without a
        // kink. It skips the end point itself, which repeats the first. An open path uses its own
        // end point twice.
        const Vec3 before = i > 0 ? points[i - 1] : points[isClosed ? last - 1 : 0];
        const Vec3 after = i + 2 <= last ? points[i + 2] : points[isClosed ? 1 : last];
        // A sixth of the step between the neighbours turns a Catmull-Rom segment into a Bezier.
        // For x at 0, 6 and 12, the first segment gets control points at 1 and 4.
        const std::array segment{points[i], points[i] + (points[i + 1] - before) / 6.f,
                                 points[i + 1] - (after - points[i]) / 6.f, points[i + 1]};
        // Starts at 1, since the segment's start is already there: 4 points give 3 * 12 + 1 = 37.
        for (int k = 1; k <= kCatmullRomSamplesPerSegment; ++k)
            sampled.push_back(BezierAt(segment, float(k) / kCatmullRomSamplesPerSegment));
    }
    return sampled;
}

}  // namespace engine
