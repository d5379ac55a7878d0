/*
 * Builds the tweens that change numbers, vectors, colours and transforms. Each gets a prepare
 * function that runs once, when the tween begins: it reads the start value, may report a distance
 * for speed-based timing, and returns the step that is then called with the eased progress. A step
 * works from the start value and the progress instead of adding to what it showed last, so it can
 * run backwards or beyond 1. Steps hold transforms by reference, which the lease in the owner
 * makes possible.
 */
#include "engine/path/VertexPath.h"
#include "engine/tween/detail/Motion.h"

namespace engine::tween {
namespace {

using detail::Tweener;

Tween Start(Owner owner, float seconds, Tweener::Prepare prepare) {
    return Tween(detail::TweenRunner::Instance().Add(std::make_shared<Tweener>(owner, seconds, std::move(prepare))));
}

// The lease ends the tween together with the transform that its steps refer to. Setting the target
// lets tween::Kill find it by that transform.
Tween StartOn(Owner owner, Transform& transform, float seconds, Tweener::Prepare prepare) {
    return Start({owner, Lease(transform)}, seconds, std::move(prepare)).SetTarget(transform);
}

/// One of a transform's vectors.
struct Channel {
    Vec3 (*get)(const Transform&);
    void (Transform::*set)(Vec3);
};
// Steps keep references to a channel and compare its address to tell local from world, so pass
// these constants and not a copy.
constexpr Channel kPosition{[](const Transform& t) { return t.Position(); }, &Transform::SetPosition};
constexpr Channel kLocalPosition{[](const Transform& t) { return t.LocalPosition(); }, &Transform::SetLocalPosition};
constexpr Channel kScale{[](const Transform& t) { return t.LocalScale(); }, &Transform::SetLocalScale};
constexpr Channel kAngles{[](const Transform& t) { return t.EulerAngles(); }, &Transform::SetEulerAngles};
constexpr Channel kLocalAngles{[](const Transform& t) { return t.LocalEulerAngles(); },
                               &Transform::SetLocalEulerAngles};

Tween Change(Owner owner, Transform& t, const Channel& channel, Vec3 to, float seconds) {
    const auto get = [&] { return channel.get(t); };
    const auto set = [&](Vec3 value) { (t.*channel.set)(value); };
    return To({owner, Lease(t)}, get, set, to, seconds).SetTarget(t);
}

Tween ChangeAxis(Owner owner, Transform& t, const Channel& channel, Axis axis, float to, float seconds) {
    const auto get = [&, axis] { return channel.get(t)[axis]; };
    const auto set = [&, axis](float value) {
        // Read anew at each step, so tweens on x and on y of one transform can run together
        // without undoing each other.
        Vec3 whole = channel.get(t);
        whole[axis] = value;
        (t.*channel.set)(whole);
    };
    return To({owner, Lease(t)}, get, set, to, seconds).SetTarget(t);
}

Tweener::Step AddAngles(Transform& t, bool isLocal, Vec3 degrees, RotateMode mode) {
    // The start rotation is read once, here, and each step turns from it, so rounding does not
    // build up. With 90 degrees, progress 0.5 turns by 45, and progress 2, the end of a second
    // incremental loop, by 180.
    return [&t, isLocal, degrees, mode, from = isLocal ? t.LocalRotation() : t.Rotation()](float progress) {
        const Quat turn = Euler(degrees * progress);
        // Multiplying on the left turns about the outer axes, on the right about the transform's
        // own.
        const Quat now = mode == RotateMode::WorldAxisAdd ? turn * from : from * turn;
        isLocal ? t.SetLocalRotation(now) : t.SetRotation(now);
    };
}

/// Two triples name each rotation; turning from the one nearer to the goal avoids a needless flip.
Vec3 ShortestTurn(Vec3& from, Vec3 to) {
    const auto turnFrom = [to](Vec3 a) {
        return Vec3{DeltaAngle(a.x, to.x), DeltaAngle(a.y, to.y), DeltaAngle(a.z, to.z)};
    };
    // From {10, 0, 0} to {170, 180, 180} the twin is the goal itself, so the turn is zero instead
    // of 160, 180 and 180 degrees. The margin of 1 below keeps the given triple when both are
    // about equally near. The caller's from is replaced as well, since the returned turn fits that
    // triple alone.
    const Vec3 twin{180 - from.x, from.y + 180, from.z + 180};
    if (SqrLength(turnFrom(twin)) < SqrLength(turnFrom(from)) - 1) from = twin;
    return turnFrom(from);
}

Tween Turn(Owner owner, Transform& t, const Channel& channel, Vec3 degrees, float seconds, RotateMode mode) {
    return StartOn(owner, t, seconds, [&, degrees, mode](Tweener& tweener) -> Tweener::Step {
        // Relies on the two add modes standing last in RotateMode. Their degrees are an offset
        // already, so isRelative is not asked.
        if (mode >= RotateMode::WorldAxisAdd) {
            tweener.SetDistance(Length(degrees));
            return AddAngles(t, &channel == &kLocalAngles, degrees, mode);
        }
        Vec3 from = channel.get(t);
        // Beyond360 takes the plain difference: from 0 to 720 is two full turns, where Shortest
        // finds none.
        const Vec3 turn = tweener.isRelative             ? degrees
                          : mode == RotateMode::Shortest ? ShortestTurn(from, degrees)
                                                         : degrees - from;
        tweener.SetDistance(Length(turn));
        return [&, from, turn](float progress) { (t.*channel.set)(from + turn * progress); };
    });
}

/// The swings grow longer as they fade.
float PunchOffset(float progress, int swings, float elasticity) {
    // Even swings go out, odd ones to the other side, and the last ends at 0 so that the punch
    // comes to rest. Four swings with an elasticity of 1 peak at 1, -0.75, 0.5 and 0.
    const auto peak = [=](int swing) {
        if (swing < 0 || swing >= swings - 1) return 0.f;
        const float strength = 1 - float(swing) / float(swings);
        return swing % 2 == 0 ? strength : -strength * Clamp01(elasticity);
    };
    // Swing n, counted from 0, lasts n + 1 units, so four swings take 10. Progress 0.3 is 3 units:
    // swing 0 uses 1, and the 2 left are the whole of swing 1, which gives its peak of -0.75.
    float time = Clamp01(progress) * float(swings * (swings + 1)) / 2;
    int swing = 0;
    while (swing < swings - 1 && time > float(swing + 1)) time -= float(++swing);
    return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, time / float(swing + 1)));
}

void FaceAlong(Transform& t, bool isLocal, const VertexPath& path, float distance, float ahead) {
    const Vec3 way = path.GetPointAtDistance(distance + ahead) - path.GetPointAtDistance(distance);
    // So short a way gives no direction to face, so the transform keeps the rotation it has.
    if (SqrLength(way) < 1e-8f) return;
    isLocal ? t.SetLocalRotation(LookRotation(way)) : t.SetRotation(LookRotation(way));
}

Tween Follow(Owner owner, Transform& t, const Channel& channel, std::vector<Vec3> points, float seconds,
             PathType type) {
    return StartOn(owner, t, seconds, [=, &t, &channel](Tweener& tweener) mutable -> Tweener::Step {
        const Vec3 from = channel.get(t);
        // Changes the captured points in place, which holds good because a tween is prepared just
        // once.
        for (Vec3& point : points) point += tweener.isRelative ? from : Vec3{};
        // The path must start where the transform stands, or it would leap there. A first point
        // already in place is not doubled, and an empty list becomes this one point.
        if (points.empty() || Distance(points.front(), from) > 1e-4f) points.insert(points.begin(), from);
        VertexPath path(type == PathType::CatmullRom ? CatmullRomPoints(points) : points);
        tweener.SetDistance(path.Length());
        // The look-ahead is read here, so setting it after the tween has begun changes nothing.
        return [&t, &channel, path = std::move(path), ahead = tweener.lookAhead](float progress) {
            const float distance = progress * path.Length();
            (t.*channel.set)(path.GetPointAtDistance(distance));
            if (ahead)
                FaceAlong(t, &channel == &kLocalPosition, path, distance, std::max(*ahead, 1e-3f) * path.Length());
        };
    });
}

template <class T>
T AsVector(T value) {
    return value;
}
// Colours are blended as a Vec4, so that To can use the same arithmetic for all its types.
Vec4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }

template <class T, class Vector>
T FromVector(Vector vector) {
    if constexpr (std::is_same_v<T, Color>) {
        return {vector.r, vector.g, vector.b, vector.a};
    } else {
        return vector;
    }
}

}  // namespace

template <class T>
Tween To(Owner owner, std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
         T to, float seconds) {
    return Start(owner, seconds, [get = std::move(get), set = std::move(set), to](Tweener& tweener) -> Tweener::Step {
        const auto from = AsVector(get());
        const auto goal = tweener.isRelative ? from + AsVector(to) : AsVector(to);
        tweener.SetDistance(glm::length(goal - from));
        // The setter is held by reference: it lives in the Prepare that the Tweener keeps, which
        // must therefore last as long as the step. At progress 1 the goal itself is passed, free
        // of rounding.
        return [&set, from, goal](float progress) {
            set(FromVector<T>(progress == 1 ? goal : from + (goal - from) * progress));
        };
    });
}
// The template's body is in this source file, so a further value type needs its own line here.
template Tween To(Owner, std::function<float()>, std::function<void(float)>, float, float);
template Tween To(Owner, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween To(Owner, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween To(Owner, std::function<Color()>, std::function<void(Color)>, Color, float);

Tween Move(Owner owner, Transform& t, Vec3 to, float seconds) { return Change(owner, t, kPosition, to, seconds); }
Tween LocalMove(Owner owner, Transform& t, Vec3 to, float seconds) {
    return Change(owner, t, kLocalPosition, to, seconds);
}
Tween Scale(Owner owner, Transform& t, Vec3 to, float seconds) { return Change(owner, t, kScale, to, seconds); }
Tween Scale(Owner owner, Transform& t, float to, float seconds) { return Scale(owner, t, Vec3{to}, seconds); }

Tween Move(Owner owner, Transform& t, Axis axis, float to, float seconds) {
    return ChangeAxis(owner, t, kPosition, axis, to, seconds);
}
Tween LocalMove(Owner owner, Transform& t, Axis axis, float to, float seconds) {
    return ChangeAxis(owner, t, kLocalPosition, axis, to, seconds);
}
Tween Scale(Owner owner, Transform& t, Axis axis, float to, float seconds) {
    return ChangeAxis(owner, t, kScale, axis, to, seconds);
}

Tween Rotate(Owner owner, Transform& t, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(owner, t, kAngles, degrees, seconds, mode);
}
Tween LocalRotate(Owner owner, Transform& t, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(owner, t, kLocalAngles, degrees, seconds, mode);
}
Tween Rotate(Owner owner, Transform& t, Quat to, float seconds) {
    return StartOn(owner, t, seconds, [&t, to](Tweener& tweener) -> Tweener::Step {
        tweener.SetDistance(Angle(t.Rotation(), to));
        return [&t, from = t.Rotation(), to](float progress) { t.SetRotation(Slerp(from, to, progress)); };
    });
}

Tween PunchScale(Owner owner, Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // A vibrato of 10 over 0.25 s gives 2.5, cut to 2 swings: one out and one back, the fewest
    // that end at rest. The upper bound limits the loop in PunchOffset.
    const int swings = std::clamp(TruncateToInt(float(vibrato) * seconds), 2, 1000);
    const auto prepare = [=, &t](Tweener&) -> Tweener::Step {
        return [=, &t, rest = t.LocalScale()](float progress) {
            t.SetLocalScale(rest + punch * PunchOffset(progress, swings, elasticity));
        };
    };
    // Linear, since PunchOffset eases each swing itself.
    return StartOn(owner, t, seconds, prepare).SetEase(Ease::Linear);
}

Tween Jump(Owner owner, Transform& t, Vec3 to, float height, int jumps, float seconds) {
    const auto prepare = [=, &t](Tweener& tweener) -> Tweener::Step {
        const Vec3 from = t.Position();
        return [=, &t, way = tweener.isRelative ? to : to - from](float progress) {
            // Two jumps at progress 0.25 are halfway through the first, where 4 * 0.5 * 0.5 gives
            // the full height. At both ends of a jump the product is 0.
            const float inJump = Repeat(progress * float(std::max(jumps, 1)), 1);
            t.SetPosition(from + way * progress + kUp * (4 * height * inJump * (1 - inJump)));
        };
    };
    return StartOn(owner, t, seconds, prepare).SetEase(Ease::Linear);
}

Tween Path(Owner owner, Transform& t, std::vector<Vec3> points, float seconds, PathType type) {
    return Follow(owner, t, kPosition, std::move(points), seconds, type);
}
Tween LocalPath(Owner owner, Transform& t, std::vector<Vec3> points, float seconds, PathType type) {
    return Follow(owner, t, kLocalPosition, std::move(points), seconds, type);
}

}  // namespace engine::tween
