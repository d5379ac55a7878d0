/*
 * Turns lines and motion trails into camera-facing or flat sprites. Both kinds reduce their path
 * to knots, each a position with its share of the way along, which sets width and colour. IsInView
 * then rejects the whole path or lets it through to SubmitBand, which joins neighbouring knots
 * with quads, or to SubmitDots, which spaces discs along them. A trail records its corners in the
 * late update, and Submit only reads them.
 */
#include "engine/render/Lines.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace engine {

// Tests a sphere around the bounding box, enlarged by the greater width. Refusing fewer than two
// knots also protects the callers: a line divides by its length only after this check.
bool Ribbon::IsInView(const DrawList& list, std::span<const Knot> knots) const {
    if (knots.size() < 2) return false;
    Vec3 min = knots[0].position, max = min;
    for (const Knot& knot : knots) {
        min = glm::min(min, knot.position);
        max = glm::max(max, knot.position);
    }
    return list.View().Sees((min + max) / 2.f, Distance(min, max) / 2 + std::max(startWidth, endWidth),
                            gameObject.Layer());
}

Vec3 Ribbon::Side(const DrawList& list, const Knot& knot, Vec3 direction) const {
    const CameraView& view = list.View();
    // The side must be at right angles to both the band and the line of sight. In an orthographic
    // view all lines of sight are parallel, so the position does not matter.
    const Vec3 facing = liesFlat ? kUp : view.isOrthographic ? -view.forward : view.position - knot.position;
    return Normalized(glm::cross(facing, direction)) * Lerp(startWidth, endWidth, knot.along) / 2.f;
}

void Ribbon::SubmitBand(DrawList& list, std::span<const Knot> knots) const {
    std::array<DrawList::SpriteVertex, 4> quad;
    for (size_t i = 0; i < knots.size(); ++i) {
        const Knot& knot = knots[i];
        // Runs from the previous knot to the next, so that a bend is split evenly between its two
        // stretches. The first and last knots use their one neighbour.
        const Vec3 direction = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Side(list, knot, direction);
        const Color color = colors.Evaluate(knot.along);
        const auto shape = float(ParticleShape::Band);
        // The last pair of corners moves to the front and this knot's pair follows, so adjoining
        // quads share an edge. The first pass has only one pair and adds nothing: four knots make
        // three quads.
        quad = {quad[2], quad[3], DrawList::SpriteVertex{knot.position - side, {-1, 0}, color, shape, glow},
                DrawList::SpriteVertex{knot.position + side, {1, 0}, color, shape, glow}};
        if (i > 0) list.AddSprite(quad);
    }
}

void LineRenderer::Submit(DrawList& list) const {
    std::vector<Knot> knots;
    float length = 0;
    for (Vec3 point : points) {
        const float step = knots.empty() ? 0 : Distance(point, knots.back().position);
        // Points that nearly coincide are dropped, as they give no direction. Until the division
        // below, `along` holds units, not a share.
        if (knots.empty() || step > 1e-4f) knots.push_back({point, length += step});
    }
    if (!IsInView(list, knots)) return;
    for (Knot& knot : knots) knot.along /= length;
    dotSpacing > 0 ? SubmitDots(list, knots, length) : SubmitBand(list, knots);
}

void LineRenderer::SubmitDots(DrawList& list, std::span<const Knot> knots, float length) const {
    const CameraView& view = list.View();
    // Only moves forward, because the dots come in rising order: one walk over the knots serves
    // them all.
    size_t next = 1;
    // Real time shifts the whole row by less than one spacing: at spacing 0.5 and an offset of
    // 0.2, dots lie at 0.2, 0.7, 1.2 and so on.
    for (float at = Repeat(float(Time::RealNow()) * dotSpeed, dotSpacing); at < length; at += dotSpacing) {
        const float along = at / length;
        while (next + 1 < knots.size() && knots[next].along < along) ++next;
        const Knot &from = knots[next - 1], &to = knots[next];
        const float radius = Lerp(startWidth, endWidth, along) / 2;
        list.AddParticle(Lerp(from.position, to.position, InverseLerp(from.along, to.along, along)),
                         (liesFlat ? kRight : view.right) * radius, (liesFlat ? kForward : view.up) * radius,
                         colors.Evaluate(along), ParticleShape::Disc, glow);
    }
}

void TrailRenderer::OnDisable() {
    // The corners go too, or the trail would stretch from the old place when the object is enabled
    // elsewhere.
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    const double now = Time::Now();
    // One corner that is too old stays, so that the tail shrinks smoothly towards the next.
    while (corners.size() > 1 && now - corners[1].time > seconds) corners.erase(corners.begin());
    const Vec3 position = transform.Position();
    // Half the lifetime also forces a corner, so slow objects keep a trail: every 0.125 seconds or
    // so at the default 0.25.
    if (corners.empty() || SqrLength(position - corners.back().position) > spacing * spacing ||
        now - corners.back().time > seconds / 2) {
        corners.push_back({position, now});
    }
}

void TrailRenderer::Submit(DrawList& list) const {
    // Shared by all trails, so calls must not overlap.
    static std::vector<Knot> knots;  // Scratch space: a swarm has a trail for every ball.
    knots.assign({{transform.Position(), 0}});
    const double now = Time::Now();
    // From the object back through ever older corners, ending at the first that reaches full age.
    for (auto corner = corners.rbegin(); corner != corners.rend() && knots.back().along < 1; ++corner) {
        const Knot last = knots.back();
        const float along = float(now - corner->time) / seconds;
        // Cuts the last stretch where its age is exactly 1: between ages 0.8 and 1.2 the trail
        // ends halfway. Younger corners are meant to be taken whole.
        const Vec3 position = Lerp(last.position, corner->position, InverseLerp(last.along, along, 1));
        if (SqrLength(position - last.position) > 1e-6f) knots.push_back({position, std::min(along, 1.f)});
    }
    if (IsInView(list, knots)) SubmitBand(list, knots);
}

}  // namespace engine
