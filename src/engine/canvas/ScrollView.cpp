/*
 * Moves a content rectangle under a window by drag, glide or fling. At most one of drag and glide
 * is set, and OnUpdate picks the motion from them: it measures speed during a drag, advances a
 * glide, or else coasts on the remaining velocity. All movement passes through MoveTo, which emits
 * onScrolled. ScrollSnap adds pages, and replaces coasting with a glide to a page.
 */
#include "engine/canvas/ScrollView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kOverdragGive = 0.35f;  ///< The share of a finger's movement that content past its end follows.
constexpr float kFriction = 2.5f;       ///< These three are rates per second; see DampenFactor.
constexpr float kEdgeFriction = 30;
constexpr float kSpringRate = 12;
constexpr float kRestingSpeed = 10;    ///< Canvas pixels per second.
constexpr float kTurningDrag = 0.12f;  ///< The share of a page's width that a drag must cover to turn it.

}  // namespace

RectTransform& ScrollView::AddContent() {
    auto& child = gameObject.AddChild("Content").Add<RectTransform>();
    const bool isVertical = axis == ScrollAxis::Vertical;
    // The content is pinned to the view's top or left edge and stretched across the other axis, so
    // its anchored position is 0 at the start of the list.
    child.SetAnchors(isVertical ? Vec2{0, 1} : Vec2{0, 0}, isVertical ? Vec2{1, 1} : Vec2{0, 1});
    child.SetPivot(isVertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f});
    child.SetAnchoredPosition({});
    return child;
}

float ScrollView::Position() const {
    // Scrolling on moves the content up, which raises y, or left, which lowers x; hence the sign.
    return axis == ScrollAxis::Vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
}

float ScrollView::MaxPosition() const { return std::max((content->Size() - rect.Size())[int(axis)], 0.f); }

void ScrollView::SetPosition(float position) {
    velocity = 0;
    glide.reset();
    drag.reset();
    MoveTo(Clamp(position, 0, MaxPosition()));
}

float ScrollView::NormalizedPosition() const {
    const float fraction = InverseLerp(0, MaxPosition(), Position());
    return axis == ScrollAxis::Vertical ? 1 - fraction : fraction;
}

void ScrollView::SetNormalizedPosition(float fraction) {
    SetPosition((axis == ScrollAxis::Vertical ? 1 - fraction : fraction) * MaxPosition());
}

void ScrollView::GlideTo(float position, float seconds) {
    if (seconds <= 0) return SetPosition(position);
    velocity = 0;
    drag.reset();
    glide = Glide{Position(), Clamp(position, 0, MaxPosition()), seconds};
}

bool ScrollView::BeginDrag(const Finger& finger) {
    const Vec2 moved = glm::abs(finger.position - finger.startPosition);
    // Refuses a drag that runs mainly across the axis. Equal movement counts as vertical.
    if ((moved.x > moved.y) != (axis == ScrollAxis::Horizontal)) return false;
    glide.reset();
    velocity = 0;
    drag = Drag{finger.position, Position(), Position()};
    return true;
}

void ScrollView::OnDrag(const Finger& finger) {
    if (!drag) return;
    // Both points are taken into the view's own space, so a scaled view still follows the finger.
    const Vec3 moved =
        transform.InverseTransformPoint({finger.position, 0}) - transform.InverseTransformPoint({drag->startPoint, 0});
    const float wanted = drag->startPosition + (axis == ScrollAxis::Vertical ? moved.y : -moved.x);
    // With a MaxPosition of 500, a wanted 600 overshoots by 100 and loses 65 of it, which leaves
    // 535.
    MoveTo(wanted - Overshoot(wanted) * (1 - kOverdragGive));
}

void ScrollView::OnDisable() {
    drag.reset();
    velocity = 0;
}

void ScrollView::OnUpdate() {
    if (drag) {
        // The exchange yields last frame's position and stores the current one for the next frame.
        const float step = Position() - std::exchange(drag->lastPosition, Position());
        // Blending in 40% of the newest speed evens out jerky frames before a fling.
        velocity = Lerp(velocity, step / Time::RealDelta(), 0.4f);
    } else if (glide) {
        AdvanceGlide();
    } else {
        Coast();
    }
}

void ScrollView::AdvanceGlide() {
    glide->elapsed += Time::RealDelta();
    const float t = Clamp01(glide->elapsed / glide->seconds);
    // SetPosition lands exactly on the target and clears the glide.
    if (t > 0.999f) return SetPosition(glide->to);
    // The sine starts fast and slows down: half the time covers about 71% of the way.
    MoveTo(Lerp(glide->from, glide->to, std::sin(t * kPi / 2)));
}

void ScrollView::Coast() {
    const float seconds = Time::RealDelta();
    const float overshoot = Overshoot(Position());
    // Past an end the stronger friction soon stops a fling, so that the spring can take over.
    velocity *= 1 - DampenFactor(overshoot == 0 ? kFriction : kEdgeFriction, seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // The last half pixel is taken in one step, as a share of what is left would never quite reach
    // the end.
    const float spring = std::abs(overshoot) < 0.5f ? overshoot : overshoot * DampenFactor(kSpringRate, seconds);
    // At rest nothing moves, and so onScrolled stays quiet.
    if (velocity != 0 || spring != 0) MoveTo(Position() + velocity * seconds - spring);
}

void ScrollView::MoveTo(float position) {
    content->SetAnchoredPosition(axis == ScrollAxis::Vertical ? Vec2{0, position} : Vec2{-position, 0});
    onScrolled.Emit();
}

void ScrollSnap::GoToPage(int index) {
    // Placing the pages first brings the count and the content's length up to date, and GlideTo
    // clamps to that length. Of three pages, index 7 becomes 2; with no pages the result is 0.
    page = std::max(std::min(index, PlacePages() - 1), 0);
    // An inactive view gets no updates to advance a glide, so it jumps.
    GlideTo(RestingPosition(), IsActiveAndEnabled() ? snapSeconds : 0);
    onPageSelected.Emit(page);
}

void ScrollSnap::OnEndDrag() {
    // Read before GlideTo, which resets the drag. In a view 1000 wide, more than 120 turns the
    // page; less glides back.
    const float dragged = DraggedDistance();
    if (turnsByDrag && std::abs(dragged) > kTurningDrag * rect.Size().x) return GoToPage(page + (dragged > 0 ? 1 : -1));
    GlideTo(RestingPosition(), snapSeconds);
}

void ScrollSnap::OnUpdate() {
    PlacePages();
    // Pinning the view in each frame at rest keeps the page in place when the view's size changes.
    // It also means that the base update never gets as far as coasting.
    if (IsAtRest()) return SetPosition(RestingPosition());
    ScrollView::OnUpdate();
}

int ScrollSnap::PlacePages() {
    const Vec2 size = rect.Size();
    int count = 0;
    for (Transform* child : Content().transform.Children()) {
        if (!child->gameObject.IsActiveSelf() || child->gameObject.IsBeingDestroyed()) continue;
        auto& pageRect = child->gameObject.GetOrAdd<RectTransform>();
        const Vec2 corner{float(count++) * size.x, 0};
        // With both anchors at the content's lower left, offsets are plain corners: in a view 1000
        // wide, page 2 spans 2000 to 3000.
        pageRect.SetAnchors({}, {});
        pageRect.SetOffsets(corner, corner + size);
    }
    Content().SetSizeDelta({float(count) * size.x, 0});
    return count;
}

}  // namespace engine
