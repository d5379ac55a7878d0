#pragma once

#include <span>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// An unlit band through points in the world. All bands and particles together take one draw call.
class Ribbon : public Renderer {
public:
    float startWidth = 0.3f, endWidth = 0.3f;
    Gradient colors;        ///< From the start to the end.
    float glow = 0;         ///< From 0, paint, to 1, added light, which does not show on white.
    bool liesFlat = false;  ///< Faces up instead of facing the camera.

protected:
    struct Knot {
        Vec3 position;
        float along;  ///< From 0 at the start to 1 at the end.
    };

    bool IsInView(const DrawList& list, std::span<const Knot> knots) const;
    void SubmitBand(DrawList& list, std::span<const Knot> knots) const;
    /// Half the width of the band, across `direction`.
    Vec3 Side(const DrawList& list, const Knot& knot, Vec3 direction) const;
};

class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> points;  ///< In the world.
    float dotSpacing = 0;      ///< Above 0, the line is a row of dots this far apart.
    float dotSpeed = 0;        ///< Units a real second at which the dots run towards the end.

    void Submit(DrawList& list) const override;

private:
    void SubmitDots(DrawList& list, std::span<const Knot> knots, float length) const;
};

/// The way its object came in the last moments; the start is at the object. It begins afresh each time it is enabled.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer() { endWidth = 0; }

    float seconds = 0.25f;  ///< Game time after which a stretch has gone.
    float spacing = 1.5f;   ///< Units between its corners; less is smoother and costs more.

    /// Call it after a jump that should leave no trace.
    void Clear() { corners.clear(); }
    void Submit(DrawList& list) const override;

private:
    struct Corner {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<Corner> corners;  ///< Oldest first.
};

}  // namespace engine
