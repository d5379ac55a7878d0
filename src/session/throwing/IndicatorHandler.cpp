/*
 * Draws the predicted path of a throw, bounces included, in each late frame between Show and Hide.
 * DrawLines chooses the lines for the shot type; for each, DrawLine has FindCorners trace the
 * bounces, then fills the legs with points and places the marker balls on them. The corners in
 * targets and the wall flag are shared by all lines, so each line must be finished before the next
 * is traced.
 */
#include "session/throwing/IndicatorHandler.h"

#include "engine/physics/Queries.h"
#include "foundation/events/GameEvents.h"
#include "level/data/ItemContracts.h"
#include "services/remote/RemoteValues.h"
#include "session/GameConfigs.h"
#include "session/balls/BallContainer.h"
#include "session/hub/GameStatusHandler.h"
#include "session/road/RoadPathHandler.h"
#include "session/throwing/AimMarkers.h"
#include "session/upgrades/UpgradeConfigs.h"

namespace vorrkal {
namespace {

constexpr float kCastRadius = 0.25f;
constexpr float kHeightAboveRoad = 0.15f;
constexpr int kSamplesPerSegment = 30;

/// A ball is thicker than the cast that found `hit`, so it touches sooner: on a curved rail, at another slant too.
RaycastHit WhereBallTouches(RaycastHit hit, Vec3 from, Vec3 direction) {
    constexpr float kRadius = Ball::kRadius - 0.01f;  // A ball that rests against a rail must not start inside it.
    // The thin cast's distance is limit enough, as a thicker ball cannot touch the same surface
    // later.
    const auto thick = physics::SphereCast(from, kRadius, direction, hit.distance,
                                           LayerBit(hit.collider->gameObject.Layer()), Triggers::Include);
    if (thick && thick->collider == hit.collider) return *thick;
    // Used when the thick cast finds nothing or another collider. The extra radius is divided by
    // the cosine of the slant: 0.2 more radius touches 0.2 sooner head-on, but 0.4 sooner at 60
    // degrees from the normal. The 0.01 bounds the division at grazing angles, and the 0 keeps the
    // touch from falling behind the start.
    hit.distance =
        std::max(hit.distance - (kRadius - kCastRadius) / std::max(-glm::dot(direction, hit.normal), 0.01f), 0.f);
    return hit;
}

}  // namespace

void IndicatorHandler::OnCreate() {
    Hide();
    maxVertCount = RemoteValues::DirectionUpgradeIsEnabled() ? 6 : 3;
    Bus().Subscribe<GameEvents::OnReachedFinish>(this, [this] { Dispose(); });
    Bus().Subscribe<GameEvents::OnGameNotRevived>(this, &IndicatorHandler::Dispose);
}

void IndicatorHandler::Init() { road = Scene::Current().Find<RoadPathHandler>(); }

void IndicatorHandler::Show() {
    if (!canShow) return;
    isVisible = true;
    throwPowerLine->SetEnabled(true);
    // A double shot alone needs one more line, for its second ball; a spread shot alone needs both
    // sides.
    if (Hub().IsSpreadShot() || Hub().IsDoubleShot()) spreadRightLine->SetEnabled(true);
    if (Hub().IsSpreadShot() && !Hub().IsDoubleShot()) spreadLeftLine->SetEnabled(true);
    // Ends an earlier subscription, so a repeated Show does not draw twice a frame.
    update.End();
    update = EveryLateFrame().Subscribe(this, [this] { DrawLines(); });
}

void IndicatorHandler::Hide() {
    // A changed multiplier lasts only until the next Hide.
    distanceMultiplier = 1;
    update.End();
    SetMultipleShot(false);
    wallmultiplierBalls->CloseBalls();
    isVisible = false;
    for (const auto& line : {throwPowerLine, spreadLeftLine, spreadRightLine}) {
        line->SetEnabled(false);
        // Show enables the lines before they are drawn, so old points would appear again.
        line->points.clear();
    }
}

void IndicatorHandler::SetMultipleShot(bool isOpen) {
    isMultipleShot = isOpen;
    multipleShotBalls->gameObject.SetActive(isOpen);
}

void IndicatorHandler::DrawLines() {
    // OnRoad needs the road's path, so nothing is drawn until Init has found one.
    if (!road) return;
    const GameStatusHandler& hub = Hub();
    SetMultipleShot(hub.Shots().IsMultiple() && !hub.IsSpreadShot() && !hub.IsDoubleShot());
    if (hub.IsDoubleShot() && !hub.IsSpreadShot()) return DrawDoubleShot();

    DrawLine(transform.Position(), *indicator, *throwPowerLine);
    if (!hub.IsSpreadShot()) return;
    DrawLine(transform.Position(), *leftIndicator, *spreadLeftLine);
    DrawLine(transform.Position(), *rightIndicator, *spreadRightLine);
}

void IndicatorHandler::DrawDoubleShot() {
    const Ball* second = Hub().Boosters().DoubleShotBall();
    // Brings the indicator along to the second ball, because DrawLine takes the direction from the
    // indicator to the ball.
    if (second) rightIndicator->Parent()->SetPosition(second->transform.Position());
    if (const Ball* player = BallContainer::Instance().GetPlayerBall())
        DrawLine(player->transform.Position(), *indicator, *throwPowerLine);
    if (second) DrawLine(second->transform.Position(), *rightIndicator, *spreadRightLine);
}

void IndicatorHandler::DrawLine(Vec3 start, const Transform& from, LineRenderer& line) {
    FindCorners(start, Normalized(start - from.Position()));
    line.points.clear();
    for (size_t i = 0; i + 1 < targets.size(); ++i) {
        // Stops short of the leg's end, which is the next leg's first point; the final corner is
        // added after the loop. Two legs give 61 points. Each sample is put on the road, as a
        // straight leg would miss its rises and dips.
        for (int k = 0; k < kSamplesPerSegment; ++k)
            line.points.push_back(OnRoad(Lerp(targets[i], targets[i + 1], float(k) / kSamplesPerSegment)));
    }
    line.points.push_back(targets.back());
    if (isMultipleShot) multipleShotBalls->SetBallPositions(line.points);
    if (isWallMultiplierShot) wallmultiplierBalls->SetBallPositions(line.points);
}

void IndicatorHandler::FindCorners(Vec3 start, Vec3 direction) {
    targets = {start};
    float length = LineLength();
    // A limit of 3 allows two bounces, and 6 allows five.
    for (int round = 1; round < maxVertCount; ++round) {
        const Vec3 from = targets.back();
        const auto hit = physics::SphereCast(from, kCastRadius, direction, length,
                                             GameConfigs::Instance().indicatorLayerMask, Triggers::Include);
        if (!hit) break;
        NoteWall(*hit);
        const RaycastHit touch = WhereBallTouches(*hit, from, direction);
        targets.push_back(from + direction * touch.distance);
        // The bounces share one length: a touch at 4 on a line of 10 leaves 6 for the rest.
        length -= touch.distance;
        direction = glm::reflect(direction, touch.normal);
    }
    // Lays out what is left without another cast; with no hit at all, this is the whole line.
    targets.push_back(targets.back() + direction * length);
    // Done last, so that the casts run from the unadjusted points.
    for (Vec3& corner : targets) corner = OnRoad(corner);
}

void IndicatorHandler::NoteWall(const RaycastHit& hit) {
    const bool isOnWallLayer = hit.collider->gameObject.Layer() == layer::kMultiplierWall;
    const auto* wall = isOnWallLayer ? hit.collider->GetComponentInParent<IMultiplierWall>() : nullptr;
    // Each hit decides anew, so a plain rail after a multiplier wall closes the balls again.
    isWallMultiplierShot = wall;
    wall ? wallmultiplierBalls->OpenBalls(wall->BallsPerTouch()) : wallmultiplierBalls->CloseBalls();
}

float IndicatorHandler::LineLength() const {
    const bool isUpgradable = RemoteValues::DirectionUpgradeIsEnabled();
    return distanceMultiplier * (isUpgradable ? UpgradeConfigs::Instance().Direction().GetValue()
                                              : GameConfigs::Instance().indicatorDistance);
}

Vec3 IndicatorHandler::OnRoad(Vec3 point) const {
    return WithY(point, road->path().GetClosestPointOnPath(point).y + kHeightAboveRoad);
}

}  // namespace vorrkal
